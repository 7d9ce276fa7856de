#pragma once

#include "engine/assets/Assets.h"

namespace Ravelnor::Engine {

/// A sound or a piece of music from the pack. The audio device decodes it when it is first played.
class AudioClip : public Asset {
public:
    static constexpr std::string_view Kind = "clip";

    AudioClip(const Json& entry, Assets& assets);

    std::string_view Vorbis;
    float Seconds;
};

} // namespace Ravelnor::Engine
