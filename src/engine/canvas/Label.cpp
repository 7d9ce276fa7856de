/*
 * Hands a label's rectangle, transform and colours to the text block it is built on.
 */
#include "engine/canvas/Label.h"

namespace Ravelnor::Engine {

void Label::Draw(DrawList& list, Color shade) {
    drawText(list, Transform().LocalRect(), Owner().World(), Tint, shade);
}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    describeText(fields);
}

} // namespace Ravelnor::Engine
