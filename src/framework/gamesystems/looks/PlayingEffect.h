#pragma once

#include "engine/Engine.h"

namespace Ravelnor::GameSystems {

/// What the progression model knows of an effect that plays on a unit: it ends those of a unit that leaves play and
/// gives them back. The battle's SpellEffect is the one kind.
class PlayingEffect : public Component {
public:
    static constexpr const char* PoolName = "SpellEffect";

    virtual void Kill() = 0;
};

} // namespace Ravelnor::GameSystems
