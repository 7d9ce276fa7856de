/*
 * Reads an effect's settings from content, field by field or as a bare clip name, which leaves the
 * delay, pitch and volume untouched.
 */
#include "framework/utilities/AudioClipInfo.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::Utilities {

void AudioClipInfo::Describe(Fields& fields) {
    fields("audioClip", AudioClip)("randomPitchVariation", RandomPitchVariation)("delay", Delay)("volume", Volume);
}

void AudioClipInfo::ReadShorthand(std::string_view clip, ContentReader& reader) {
    AudioClip = &reader.Content.Get<Engine::AudioClip>(clip);
}

} // namespace Ravelnor::Utilities
