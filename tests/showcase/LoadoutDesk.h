#pragma once

#include "engine/Engine.h"

namespace Ravelnor {

/// Opens the loadout selection once the game has started, as the screen before a dungeon does when the player chooses
/// heroes: with every recruited hero to choose from and the first three of the party chosen. So the selection can be
/// played and looked at by itself.
class LoadoutDesk : public Component {
public:
    float AfterSeconds = 1;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Routine open();
};

} // namespace Ravelnor
