/*
 * Converts colours between hex text and channels from 0 to 1.
 */
#include "engine/core/Color.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace Ravelnor::Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so anything short of the end
    // is rejected.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits get an opaque alpha: FF8000 becomes FF8000FF.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    // Rounds to the nearest byte, so 0.5 gives 80, and clamps channels outside 0 to 1.
    const auto byte = [](float channel) { return std::clamp(ToInt(channel * 255 + 0.5f), 0, 255); };
    return Format("{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B));
}

} // namespace Ravelnor::Engine
