#pragma once

#include "engine/Engine.h"

namespace Ravelnor::Engine {
class AudioClip;
class ContentReader;
} // namespace Ravelnor::Engine

namespace Ravelnor::Utilities {

/// A sound effect and how to play it.
struct AudioClipInfo {
    const Engine::AudioClip* AudioClip = nullptr;
    float RandomPitchVariation = 0;
    float Delay = 0;  ///< in game time
    float Volume = 0; ///< a factor of the sound volume; 0 is the full sound volume

    void Describe(Fields& fields);

    /// Content may give just the clip's name.
    void ReadShorthand(std::string_view clip, ContentReader& reader);
};

} // namespace Ravelnor::Utilities
