#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 text with tags: <b>bold</b>, <s>struck through</s>, and <#RRGGBB> or <color=#RRGGBB> up to </color>. They may
// nest and overlap. Anything else in angle brackets is ordinary text.

namespace Ravelnor::Engine {

struct RichCharacter {
    char32_t Code = 0;      ///< U+FFFD for bytes that are not UTF-8
    std::string_view Bytes; ///< in the text that was read
    bool IsBold = false;
    bool IsStruck = false;
    std::optional<Color> Tint; ///< none outside colour tags
};

std::vector<RichCharacter> ReadRichText(std::string_view text);

/// The text without its tags.
std::string PlainText(std::string_view text);

} // namespace Ravelnor::Engine
