#pragma once

#include "engine/core/Random.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"

namespace Ravelnor::CurrentGame {

using Tag = GameSystems::AttributeValue;

inline GameSystems::AttributeList Tagged(const std::vector<Tag>& tags) {
    return {tags.begin(), tags.end()};
}

/// Fixes the next draws, in place of any that were fixed and not used.
inline void NextDraws(const std::vector<float>& fractions) {
    Random::Current() = Random(1);
    Random::Current().Script(fractions);
}

/// An ability without a look, which is fired by hand and whose hits land at once.
struct TestAbility {
    std::vector<Tag> Tags;
    float Multiple = 1;
    float Seconds = 0; ///< of the effect that it leaves; 0 for none
    GameSystems::StatTypeRef StatType;
    std::string Id; ///< a new one when empty

    GameSystems::Unlockable& GiveTo(GameSystems::Leveler& owner) const {
        SceneObject& object = owner.Owner().AddChild("Test Ability");
        auto& ability = object.Add<GameSystems::Unlockable>();
        ability.Id = ability.ReferenceName = Id.empty() ? "test" + std::to_string(ability.InstanceId()) : Id;
        ability.UnlockableType = GameSystems::UnlockType::ActiveTargetable;
        ability.Unlocked = true;
        ability.ParentLeveler = owner;
        ability.StatModifier.Attributes = Tagged(Tags);
        ability.StatModifier.Multiple = Multiple;
        ability.StatModifier.StatType = StatType;
        if (Seconds > 0)
            ability.TimerInfo.DurationTimer =
                object.AddChild("Duration").Add<Utilities::Timer>([this](Utilities::Timer& timer) {
                    timer.DefaultDuration = Seconds;
                });
        ability.Initialize();
        owner.Unlockables.push_back(ability);
        return ability;
    }
};

} // namespace Ravelnor::CurrentGame
