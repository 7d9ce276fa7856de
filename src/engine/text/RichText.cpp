/*
 * Splits tagged UTF-8 into characters that each carry their own style. ReadRichText walks the text
 * once: a tag only changes the set of open tags, and anything else is decoded by firstCharacter
 * and stamped with the style open at that point. The characters view the caller's text, which must
 * outlive them, whereas PlainText copies the bytes out.
 */
#include "engine/text/RichText.h"

#include <algorithm>

namespace Ravelnor::Engine {

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr std::string_view ColorPrefix = "color=";
constexpr char32_t LastCode = 0x10FFFF;
constexpr char32_t FirstSurrogate = 0xD800;
constexpr char32_t LastSurrogate = 0xDFFF;

/// The smallest code that needs a sequence of this many bytes: a longer way of writing a smaller one is no character.
constexpr char32_t smallestCodeOfLength(std::size_t length) {
    return length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
}

/// The tags that are open at a point of the text.
struct OpenTags {
    // A count rather than a flag, so that nested bold ends with its outermost closing tag. It
    // stops at 0, so a stray closing tag does not cancel a later opening one.
    int Bold = 0;
    int Struck = 0;
    std::vector<Color> Colors;

    /// False if what stood between the brackets is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            Bold = std::max(Bold + (tag == "b" ? 1 : -1), 0);
        } else if (tag == "s" || tag == "/s") {
            Struck = std::max(Struck + (tag == "s" ? 1 : -1), 0);
        } else if (tag == "/color") {
            // With no colour open the tag does nothing, but it still counts as a tag and is not
            // shown.
            if (!Colors.empty())
                Colors.pop_back();
        } else if (const auto color = Color::Parse(tag.substr(tag.starts_with(ColorPrefix) ? ColorPrefix.size() : 0))) {
            Colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }
};

RichCharacter firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return {lead, text.substr(0, 1)};
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Keeps the payload bits of the lead byte. For C3 A9 the length is 2 and the mask 0x1F, which
    // leaves 3; the next byte adds 0x29, giving 0xE9.
    char32_t code = lead & (0x7Fu >> length);
    std::size_t read = 1;
    // Stops at the first byte that does not continue the sequence, so a broken one does not
    // swallow its neighbour: C3 41 gives U+FFFD and then "A".
    for (; read < std::min(length, text.size()) && (text[read] & 0xC0) == 0x80; ++read)
        code = code << 6 | (text[read] & 0x3Fu);
    const bool isValid = read == length && lead >= 0xC2 && lead <= 0xF4 && code >= smallestCodeOfLength(length) &&
                         code <= LastCode && (code < FirstSurrogate || code > LastSurrogate);
    return {isValid ? code : Replacement, text.substr(0, read)};
}

} // namespace

std::vector<RichCharacter> ReadRichText(std::string_view text) {
    std::vector<RichCharacter> characters;
    characters.reserve(text.size());
    OpenTags open;
    while (!text.empty()) {
        const std::size_t close = text[0] == '<' ? text.find('>') : text.npos;
        // If it is no tag, only the bracket itself is taken as text and reading goes on right
        // after it. In "<<b>" the first bracket is shown and the rest opens bold.
        if (close != text.npos && open.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        RichCharacter& character = characters.emplace_back(firstCharacter(text));
        character.IsBold = open.Bold > 0;
        character.IsStruck = open.Struck > 0;
        if (!open.Colors.empty())
            character.Tint = open.Colors.back();
        text.remove_prefix(character.Bytes.size());
    }
    return characters;
}

std::string PlainText(std::string_view text) {
    std::string plain;
    // Bytes that are not UTF-8 are kept as they were, not replaced.
    for (const RichCharacter& character : ReadRichText(text))
        plain += character.Bytes;
    return plain;
}

} // namespace Ravelnor::Engine
