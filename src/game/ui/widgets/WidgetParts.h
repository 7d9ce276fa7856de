#pragma once

#include "engine/Engine.h"
#include "engine/canvas/Label.h"
#include "framework/gamesystems/stats/Attribute.h"
#include "game/Rules.h"

#include <string_view>

namespace Ravelnor::Engine {
class Sprite;
}

// Small aids that rows and icons share.

namespace Ravelnor::CurrentGame::WidgetParts {

/// Switches a part of a template on or off; a part that the template leaves out is skipped.
template <class T>
void SetShown(const Ref<T>& part, bool shown) {
    if (part)
        part->Owner().SetActive(shown);
}

/// Writes a label of a template; a label that the template leaves out is skipped.
inline void SetText(const Ref<Label>& label, std::string_view text) {
    if (label)
        label->SetText(text);
}

/// Fades a picture or a label of a template; one that the template leaves out is skipped.
inline void SetAlpha(Graphic* graphic, float alpha) {
    if (graphic)
        graphic->Tint.A = alpha;
}

/// Whether an id begins so, in any case: "B14" is a boost's.
inline bool HasIdPrefix(std::string_view id, std::string_view lowerPrefix) {
    if (id.size() < lowerPrefix.size())
        return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        const char c = id[i] >= 'A' && id[i] <= 'Z' ? static_cast<char>(id[i] - 'A' + 'a') : id[i];
        if (c != lowerPrefix[i])
            return false;
    }
    return true;
}

/// The characters of a text, not its bytes: a price may hold a sign outside plain ASCII.
std::size_t CharacterCount(std::string_view text);

/// The sprite that a unit's dressing puts in its "face" slot; null when it has none.
const Sprite* FaceAttachment(Leveler& leveler);

/// A leveler's first Faction tag; null when it has none.
const Attribute* FirstFaction(const AttributeList& attributes);

} // namespace Ravelnor::CurrentGame::WidgetParts
