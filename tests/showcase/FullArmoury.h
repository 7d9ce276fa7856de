#pragma once

#include "engine/Engine.h"

namespace Ravelnor {

/// Finds every item of the player's gear as soon as the game has started, a copy of each, so that the gear screens
/// show all they can hold.
class FullArmoury : public Component {
public:
    int Copies = 1;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Routine find();
};

} // namespace Ravelnor
