/*
 * Draws an image in one of three ways: a bordered sprite in slices, another sprite by its filled
 * part, or a plain rectangle when there is no sprite and it is solid.
 */
#include "engine/canvas/Image.h"

#include "engine/core/Alignment.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::Engine {

namespace {

/// In shares of the whole.
Rect filledPart(FillOrigin origin, float amount) {
    // Shares count from the lower left corner: an amount of 0.25 from the right gives 0.75 to 1
    // across.
    switch (origin) {
    case FillOrigin::Right: return {{1 - amount, 0}, {1, 1}};
    case FillOrigin::Bottom: return {{0, 0}, {1, amount}};
    case FillOrigin::Top: return {{0, 1 - amount}, {1, 1}};
    default: return {{0, 0}, {amount, 1}};
    }
}

// The smaller ratio decides, so that the whole shape fits: 50 by 100 in a box of 200 by 100 is
// scaled by min(4, 1) = 1, with 75 left free on either side.
Rect fittedInside(const Rect& box, Vec2 shape) {
    return Aligned(shape * std::min(box.Width() / shape.X, box.Height() / shape.Y), box, Alignment::Center);
}

} // namespace

void Image::Draw(DrawList& list, Color shade) {
    const Sprite* sprite = Override ? Override : Picture;
    const Affine& toScreen = Owner().World();
    const Rect box = Transform().LocalRect();
    // Put as a negated comparison, the fill test also turns away a NaN.
    if (box.IsEmpty() || !(FillAmount > 0) || !list.IsInSight(toScreen.Bounds(box)))
        return;

    const Color color = Tint * shade;
    const Rect part = filledPart(FillFrom, std::min(FillAmount, 1.0f));
    // Slices and plain colour are drawn in this shortened box. A sprite without borders gets its
    // full box and the part separately, so its filling is measured on the fitted picture and not
    // on the rectangle around it.
    const Rect filledBox{PointIn(box, part.Min), PointIn(box, part.Max)};
    if (sprite && sprite->HasBorder()) // a bar keeps its round end however full it is
        list.AddSliced(*sprite, toScreen, filledBox, color, BorderScale);
    else if (sprite)
        list.AddFilled(*sprite, toScreen, Stretch ? box : fittedInside(box, sprite->Size()), part, color);
    else if (IsSolid)
        list.AddSolid(toScreen, filledBox, color);
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", Picture)("solid", IsSolid)("stretch", Stretch)("borderScale", BorderScale);
    fields("fill", FillAmount)("fillFrom", FillFrom);
}

} // namespace Ravelnor::Engine
