#pragma once

#include "engine/Engine.h"

namespace Ravelnor {

/// Hires the game's first heroes as soon as the game has started, so that the party is full from the first battle.
class FullParty : public Component {
public:
    int Heroes = 5;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Routine hire();
};

} // namespace Ravelnor
