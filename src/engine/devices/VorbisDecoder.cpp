/*
 * Decodes Ogg Vorbis bytes through stb_vorbis, which reads them in place, so they must stay valid
 * for as long as the decoder does.
 */
#include "engine/devices/VorbisDecoder.h"

#include <algorithm>

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace Ravelnor::Engine {

VorbisDecoder::VorbisDecoder(std::string_view data)
    : stream(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()),
                                    nullptr, nullptr)) {
    if (!stream)
        return;
    const stb_vorbis_info info = stb_vorbis_get_info(stream);
    Channels = std::min(info.channels, 2);
    SampleRate = static_cast<int>(info.sample_rate);
}

VorbisDecoder::~VorbisDecoder() {
    stb_vorbis_close(stream);
}

bool VorbisDecoder::Decode(int seconds) {
    if (!stream)
        return true;
    const std::size_t before = Samples.size();
    // Counts shorts, while stb_vorbis returns samples per channel: two seconds of stereo at 44100
    // Hz want 176400, and a full return of 88200 is doubled to match.
    const int wanted = seconds * SampleRate * Channels;
    Samples.resize(before + static_cast<std::size_t>(wanted));
    const int got = Channels * stb_vorbis_get_samples_short_interleaved(stream, Channels, &Samples[before], wanted);
    Samples.resize(before + static_cast<std::size_t>(got));
    // An end that falls exactly on the stretch shows only at the next call, which adds nothing.
    return got < wanted;
}

} // namespace Ravelnor::Engine
