/*
 * Keeps a label's text together with a cached layout and mesh. SetText marks the layout as out of
 * date, and layOut rebuilds it when that mark, the box or the style calls for it. Drawing goes
 * through layOut first, so it works from a current layout.
 */
#include "engine/text/TextBlock.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Fields.h"
#include "engine/text/Font.h"

namespace Ravelnor::Engine {

namespace {

// The message in checkText spells this number out, so the two must change together.
constexpr float WidestOutline = 0.3f;

} // namespace

void TextBlock::SetText(std::string_view newText) {
    if (text == newText)
        return;
    text = newText;
    isLaidOut = false;
}

const TextLayout& TextBlock::layOut(const Rect& box) const {
    // Style is public and can change without notice, so it is compared with a copy from the last
    // layout.
    if (!isLaidOut || box != laidOutBox || Style != laidOutStyle) {
        layout = TextLayout::Of(text, Style, box);
        laidOutStyle = Style;
        laidOutBox = box;
        isLaidOut = true;
        mesh.Invalidate();
    }
    return layout;
}

void TextBlock::drawText(DrawList& list, const Rect& box, const Affine& toScreen, Color tint, Color shade) const {
    if (text.empty())
        return;
    const Rect letters = layOut(box).Bounds;
    // One text size of slack on each side keeps outlines and overhanging strokes from vanishing at
    // the screen's edge. At size 16, bounds of 100 by 20 are tested as 132 by 52.
    const Vec2 overhang{layout.Size, layout.Size};
    if (list.IsInSight(toScreen.Bounds({letters.Min - overhang, letters.Max + overhang})))
        mesh.Draw(list, layout, Style, toScreen, tint, shade);
}

void TextBlock::describeText(Fields& fields) {
    fields("text", text)("font", Style.Face)("size", Style.Size)("minSize", Style.MinSize)("align", Style.Align);
    fields("wrap", Style.Wrap)("lineSpacing", Style.LineSpacing)("margins", Style.Margins);
    fields("outline", Style.Outline)("outlineColor", Style.OutlineColor);
}

void TextBlock::checkText(ContentCheck& check) const {
    if (Style.Size <= 0)
        check.Fail("size", "it must be above 0");
    if (Style.Outline < 0 || Style.Outline > WidestOutline)
        check.Fail("outline", "it is a share of the text's size, from 0 to 0.3");
    if (TextLayout::Of(text, Style, {}).LacksGlyph)
        check.Fail("text", "the font lacks one of its characters");
}

} // namespace Ravelnor::Engine
