#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

// Finds what a player would see as broken in the screens: words that do not fit or run into each other, buttons that
// cannot be pressed, pictures that never came. Tests and scripted play run it on every screen.

namespace Ravelnor::Engine {

class SceneObject;

/// Something wrong with how one element is drawn.
struct LayoutFault {
    Ref<SceneObject> Object;
    std::string Problem;

    /// "path: problem".
    std::string Line() const;
};

/// Checks what is drawn of the element and its descendants, or of every canvas when it is null. Only what a player can
/// see counts: an element that is switched off, faded out, scaled to nothing, scrolled out of its view or hidden behind
/// something in front, such as a dialog, is passed over. Whatever a clipping rectangle cuts off is meant to be.
///
/// It fails
/// - a label whose text does not fit its rectangle even at its smallest size, that is drawn smaller than can be read,
///   that runs off the screen, that overlaps another label's text, or that has a character which its font lacks;
/// - a label whose text, within what it is drawn on (its row, button or panel, or where nothing is drawn around it the
///   element that holds it with its neighbours), runs under a picture or a button drawn in front of it, or runs over
///   or comes closer than a small gap to one that it is laid out beside, as an amount that grows into its icon. A label
///   drawn wholly on a picture behind it, on a plate of its own, or laid over a picture of its own element with the
///   middle of its rectangle on it, as the level in the corner of an icon, is meant to be;
/// - a button or toggle that can be pressed and lies wholly or partly off the screen, or whose middle something else in
///   front of it would take a press on;
/// - an image with neither a sprite nor a solid colour that draws nothing, holds nothing and takes no press: the slot
///   of a picture that code never filled. One that only holds other elements, catches presses or is transparent is
///   meant to be empty.
std::vector<LayoutFault> CheckLayout(const SceneObject* within = nullptr);

/// A text as a fault names it: plain, on one line and cut short, in double quotes.
std::string QuotedText(std::string_view text);

/// The frontmost element that covers the whole screen and keeps presses from reaching something that is drawn behind
/// it, as the backdrop of a dialog does. Null for none.
SceneObject* FrontmostBackdrop();

} // namespace Ravelnor::Engine
