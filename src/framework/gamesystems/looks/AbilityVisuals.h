#pragma once

#include "engine/Engine.h"

namespace Ravelnor::GameSystems {

/// What the progression model knows of an ability's cast and hit effects. The battle's AssetInfoAbility is the one
/// kind.
class AbilityVisuals : public Component {
public:
    /// Ends the effects that are showing.
    virtual void Kill() = 0;
};

} // namespace Ravelnor::GameSystems
