/*
 * Looks up small facts that rows and icons need: the length of a text as a reader sees it, and the
 * first matching entry in a unit's attachments or attributes. The lookups answer null when nothing
 * matches, so callers test before use.
 */
#include "game/ui/widgets/WidgetParts.h"

#include "framework/gamesystems/levelers/Leveler.h"

#include <algorithm>

namespace Ravelnor::CurrentGame::WidgetParts {

namespace {

constexpr std::string_view FaceSlot = "face";

} // namespace

// "€5" is the four bytes E2 82 AC 35. 82 and AC are continuation bytes, so the count is 2.
std::size_t CharacterCount(std::string_view text) {
    // Continuation bytes of UTF-8 begin with the bits 10.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

const Sprite* FaceAttachment(Leveler& leveler) {
    const auto& attachments = leveler.AssetsGame().SkelvaneAttachments;
    // A unit without an attachment list and one without a face entry both give null.
    if (!attachments)
        return nullptr;
    const auto face = std::find_if(attachments->begin(), attachments->end(),
                                   [](const SkelvaneAttachment& each) { return each.Slot == FaceSlot; });
    return face == attachments->end() ? nullptr : face->Sprite;
}

const Attribute* FirstFaction(const AttributeList& attributes) {
    const auto faction = std::find_if(attributes.begin(), attributes.end(),
                                      [](const Attribute& each) { return each.Name == AttributeName::Faction; });
    return faction == attributes.end() ? nullptr : &*faction;
}

} // namespace Ravelnor::CurrentGame::WidgetParts
