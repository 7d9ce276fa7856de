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
    const PackPart* LaterPart; ///< null when the clip is in the first part of the pack

    /// False while its part of the pack has not come. Such a clip is not played.
    bool IsIn() const { return !LaterPart || LaterPart->In; }
};

} // namespace Ravelnor::Engine
