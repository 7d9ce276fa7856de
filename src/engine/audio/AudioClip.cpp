/*
 * Fills a clip from its index entry, viewing the pack's bytes without copying or decoding them.
 */
#include "engine/audio/AudioClip.h"

#include <nlohmann/json.hpp>

namespace Ravelnor::Engine {

AudioClip::AudioClip(const Json& entry, Assets& assets)
    : Vorbis(assets.Data(entry)), Seconds(entry.at("seconds").get<float>()), LaterPart(assets.PartOf(entry)) {}

} // namespace Ravelnor::Engine
