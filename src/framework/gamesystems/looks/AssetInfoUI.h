#pragma once

#include "engine/Engine.h"

namespace Ravelnor::Engine {
class AudioClip;
class ContentReader;
class Sprite;
} // namespace Ravelnor::Engine

namespace Ravelnor::GameSystems {

/// How a leveler or an unlockable looks on the screens. It remembers its authored icon, to go back to on a reset.
class AssetInfoUI {
public:
    const Sprite* Icon = nullptr;  ///< in lists, slots and chests
    const Sprite* Icon2 = nullptr; ///< on the rage bar
    const AudioClip* AudioUse = nullptr;
    const AudioClip* AudioDurationTimerEnded = nullptr;
    const AudioClip* AudioCooldownTimerEnded = nullptr;

    void Describe(Fields& fields);

    /// Content may give just the icon's name.
    void ReadShorthand(std::string_view icon, ContentReader& reader);

    /// Acts on first use only.
    void Initialize();
    void Reset();

private:
    bool initialized = false;
    const Sprite* defaultIcon = nullptr;
};

} // namespace Ravelnor::GameSystems
