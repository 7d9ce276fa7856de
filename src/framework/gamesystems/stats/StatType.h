#pragma once

#include "engine/Engine.h"
#include "framework/gamesystems/stats/StatCode.h"

namespace Ravelnor::Engine {
class AudioClip;
class Sprite;
} // namespace Ravelnor::Engine

namespace Ravelnor::GameSystems {

/// A kind of quantity, such as gold or HP, with its names, pictures and sounds. It is authored once and held through
/// a StatTypeRef by the stats, modifiers and rewards that measure it.
class StatType : public Component {
public:
    std::string StatName;
    std::string Acronym;
    GameSystems::StatCode StatCode = GameSystems::StatCode::Null;
    std::string Symbol;
    const Engine::Sprite* Icon = nullptr;
    const Engine::Sprite* IconBig = nullptr;
    const Engine::Sprite* Sprite = nullptr; ///< on the battlefield
    const AudioClip* SoundUsed = nullptr;
    const AudioClip* SoundIncreased = nullptr;
    const AudioClip* SoundDecreased = nullptr;

    void Describe(Fields& fields) override;

    bool operator==(const StatType& other) const { return StatCode == other.StatCode; }

protected:
    void OnCreated() override;
};

} // namespace Ravelnor::GameSystems
