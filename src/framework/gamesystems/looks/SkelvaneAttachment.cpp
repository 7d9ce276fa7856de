/*
 * Fills a slot, a key and a sprite from content, either from named fields or from one text that is
 * split at "=" and then at "/".
 */
#include "framework/gamesystems/looks/SkelvaneAttachment.h"

#include "engine/core/Strings.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::GameSystems {

void SkelvaneAttachment::Describe(Engine::Fields& fields) {
    fields("slot", Slot)("keyName", KeyName)("sprite", Sprite);
}

void SkelvaneAttachment::ReadShorthand(std::string_view text, Engine::ContentReader& reader) {
    const std::vector<std::string_view> sides = Engine::Split(text, '=');
    if (sides.size() != 2)
        reader.Fail("expected slot=sprite or slot/key=sprite, found " + std::string(text));
    const std::vector<std::string_view> place = Engine::Split(sides[0], '/');
    Slot = place[0];
    // Without a slash the first and last parts are the same, so "helmet" becomes both slot and
    // key, while "weapon/bow" gives "weapon" and "bow".
    KeyName = place.back();
    Sprite = &reader.Content.Get<Engine::Sprite>(sides[1]);
}

} // namespace Ravelnor::GameSystems
