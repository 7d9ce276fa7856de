/*
 * Fills the manager with what the rest of the game looks up through it. Authored references come
 * in through Describe; Init then gathers the stat levelers, points each bonus field at the leveler
 * with the matching main stat, and collects the unit templates from their folders. A missing bonus
 * or folder stops Init with a ContentError, while a race without a skeleton is only logged.
 */
#include "game/world/ConstantsManager.h"

#include "engine/core/Format.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/BattleController.h"
#include "game/battle/loot/LootController.h"
#include "game/world/templates/TemplateClass.h"
#include "game/world/templates/TemplateGear.h"
#include "game/world/templates/TemplateRace.h"
#include "game/world/templates/TemplateRaceClass.h"
#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

// Pairs a member with the stat that identifies its leveler. Some names differ between the two:
// shards, dungeon coins and raid coins are extra currencies 1, 2 and 3. A bonus field without a
// row here is not filled by gatherBonuses.
constexpr std::pair<Ref<Leveler> ConstantsManager::*, StatCode> Bonuses[] = {
    {&ConstantsManager::BonusGold, StatCode::BonusGold},
    {&ConstantsManager::BonusShards, StatCode::BonusExtraCurrency1},
    {&ConstantsManager::BonusDungeonCoins, StatCode::BonusExtraCurrency2},
    {&ConstantsManager::BonusRaidCoins, StatCode::BonusExtraCurrency3},
    {&ConstantsManager::BonusRageProduction, StatCode::BonusRageProduction},
    {&ConstantsManager::BonusRageMultiple, StatCode::BonusRageMultiple},
    {&ConstantsManager::BonusOfflineGoldPercentage, StatCode::BonusOfflineGoldPercentage},
    {&ConstantsManager::BonusOfflineGoldHours, StatCode::BonusOfflineGoldHours},
    {&ConstantsManager::BonusOfflineStagingSpeed, StatCode::BonusOfflineStagingSpeed},
    {&ConstantsManager::BonusOfflineStagingHours, StatCode::BonusOfflineStagingHours},
    {&ConstantsManager::BonusOfflineStagingPercentage, StatCode::BonusOfflineStagingPercentage},
    {&ConstantsManager::BonusGuardianMultipleXP, StatCode::BonusGuardianMultipleXP},
    {&ConstantsManager::BonusGameSpeed, StatCode::BonusGameSpeed},
    {&ConstantsManager::BonusGoldDCRC, StatCode::BonusAllCoins},
};

// The first match in list order wins, so a second leveler with the same main stat goes unnoticed.
// The check for empty Stats comes first because MainStat needs one to return.
Ref<Leveler> bonusWithCode(const LevelerList& levelers, StatCode code) {
    for (const Ref<Leveler>& leveler : levelers)
        if (!leveler->Stats.empty() && leveler->MainStat().Code() == code)
            return leveler;
    throw ContentError(Format("ConstantsManager: No active leveler has the main stat {}.", EnumName(code)));
}

// A missing folder throws, but an empty one just gives an empty list. Inactive templates are
// included, since they serve as patterns and need not be active in the scene.
template <class Template>
std::vector<Ref<Template>> templatesIn(const SceneObject& manager, std::string_view path) {
    SceneObject* folder = manager.Find(path);
    if (!folder)
        throw ContentError(Format("ConstantsManager: The folder {}/{} is missing.", manager.Path(), path));
    return folder->GetAllInChildren<Template>(Search::IncludeInactive);
}

} // namespace

// The bonus fields, StatLevelers and the template lists are not named here, because Init works
// them out.
void ConstantsManager::Describe(Fields& fields) {
    PersistableObject::Describe(fields);
    fields("specialBosses", SpecialBosses)("audio", Audio);
    fields("defaultEnemyForCloning", DefaultEnemyForCloning);
    fields("defaultBattleControllerForCloning", DefaultBattleControllerForCloning);
    fields("defaultLootControllerForCloning", DefaultLootControllerForCloning);
    fields("defaultSpriteShadowForCloning", DefaultSpriteShadowForCloning);
    fields("defaultSpriteStarForCloning", DefaultSpriteStarForCloning);
    fields("defaultUIGenericIconPartialForCloning", DefaultUIGenericIconPartialForCloning);
    fields("defaultUIGenericInfoBarPartialForCloning", DefaultUIGenericInfoBarPartialForCloning);
    fields("defaultUICurrencyPartialForCloning", DefaultUICurrencyPartialForCloning);
}

void ConstantsManager::Init() {
    gatherBonuses();
    gatherTemplates();
}

void ConstantsManager::gatherBonuses() {
    // Without IncludeInactive this finds active levelers only, so switching off the object of a
    // bonus makes the lookup below throw.
    StatLevelers = Owner().GetAllInChildren<Leveler>();
    for (const Ref<Leveler>& leveler : StatLevelers) {
        leveler->SetActive(true);
        leveler->PoolClonedStats = false;
    }
    // This has to follow the gathering above, as it searches StatLevelers.
    for (const auto& [bonus, code] : Bonuses)
        this->*bonus = bonusWithCode(StatLevelers, code);
}

void ConstantsManager::gatherTemplates() {
    TemplateRaces = templatesIn<TemplateRace>(Owner(), "Templates/Races");
    TemplateClasses = templatesIn<TemplateClass>(Owner(), "Templates/Classes");
    // The member TemplateGear hides the type of that name inside the class, hence the namespace.
    TemplateGear = templatesIn<CurrentGame::TemplateGear>(Owner(), "Templates/Gear");
    TemplateRaceClasses = templatesIn<TemplateRaceClass>(Owner(), "Templates/RaceClasses");

    // Such a race stays in TemplateRaces, so code that uses its skeleton has to expect none.
    for (const Ref<TemplateRace>& race : TemplateRaces)
        if (!race->SkeletonAnimation)
            Log::LogWarning(
                Format("ConstantsManager: Template Race {} does not have a SkeletonAnimation set.", race->Name()));
}

} // namespace Ravelnor::CurrentGame
