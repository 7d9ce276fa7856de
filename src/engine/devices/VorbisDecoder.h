#pragma once

#include <string_view>
#include <vector>

struct stb_vorbis;

namespace Ravelnor::Engine {

/// Turns Ogg Vorbis into 16-bit samples, a stretch at a time. Data that cannot be read gives no samples.
class VorbisDecoder {
public:
    explicit VorbisDecoder(std::string_view data);
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;
    ~VorbisDecoder();

    int Channels = 1;
    int SampleRate = 1;
    std::vector<short> Samples; ///< what is decoded so far, channels interleaved

    /// Decodes this much more. True once the end is reached.
    bool Decode(int seconds);

private:
    stb_vorbis* stream;
};

} // namespace Ravelnor::Engine
