#pragma once

#include "engine/text/TextMesh.h"

#include <string>

namespace Ravelnor::Engine {

class ContentCheck;
class Fields;

/// The text of a label, on the canvas or in the world, and its style. It may hold the tags of RichText.h.
///
/// Setting the text only stores it. It is laid out when it is drawn or asked about, and again only after the text, the
/// style or the box has changed.
class TextBlock {
public:
    TextStyle Style;

    const std::string& Text() const { return text; }
    void SetText(std::string_view newText);

protected:
    ~TextBlock() = default;

    const TextLayout& layOut(const Rect& box) const;
    void drawText(DrawList& list, const Rect& box, const Affine& toScreen, Color tint, Color shade) const;
    void describeText(Fields& fields);
    void checkText(ContentCheck& check) const;

private:
    std::string text;

    mutable TextLayout layout;
    mutable TextMesh mesh;
    mutable TextStyle laidOutStyle;
    mutable Rect laidOutBox;
    mutable bool isLaidOut = false;
};

} // namespace Ravelnor::Engine
