#pragma once

#include "engine/Engine.h"

namespace Ravelnor {

/// Opens the loadout selection once the game has started, as the screen before a dungeon does when the player chooses
/// heroes, or as the gear screen does to equip items: so that the selection can be played and looked at by itself.
class LoadoutDesk : public Component {
public:
    /// "heroes" chooses the party for a battle; "equip" equips items as the gear screen does.
    std::string Mode = "heroes";
    float AfterSeconds = 1;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Routine open();
};

} // namespace Ravelnor
