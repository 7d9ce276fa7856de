#pragma once

#include "game/world/ExtraAbilities.h"
#include "game/world/templates/FaceOptions.h"
#include "game/world/templates/TemplateMultipliers.h"

namespace Ravelnor::CurrentGame {

class TemplateClass;
class TemplateGear;
class TemplateRace;

/// The recipe of a boss or a mini-boss. A race or class that it leaves out is drawn from the area's lists, but it
/// wears only the gear that it names.
class TemplateBoss : public Component {
public:
    std::string BossName;
    std::string Description; ///< a line of the enemy tip
    Ref<CurrentGame::TemplateRace> TemplateRace;
    Ref<CurrentGame::TemplateClass> TemplateClass;
    Ref<TemplateGear> TemplateGearWeapons;
    Ref<TemplateGear> TemplateGearArmor;
    std::vector<CurrentGame::ExtraAbilities> ExtraAbilities;
    TemplateMultipliers Multipliers; ///< after those of race and class
    const Sprite* Icon = nullptr;
    int Stars = 0; ///< shown on its icon; a challenge dungeon sets them
    FaceOptions FaceOverride;
    bool IsNormalEnemy = false; ///< in a list of mini-bosses, it makes an ordinary enemy

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) const override;
};

} // namespace Ravelnor::CurrentGame
