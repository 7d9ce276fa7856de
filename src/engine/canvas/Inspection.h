#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

// The screen as a player would read it, for scripted play and for checks of the layout.

namespace Ravelnor::Engine {

class SceneObject;

/// A label with some text, a control, or a picture that hears clicks (such as an icon that opens a detail), that is
/// active and neither faded out nor scaled to nothing.
struct ShownElement {
    enum class Kind { Label, Button, Toggle, Picture };

    Kind What;
    Ref<SceneObject> Object;

    /// Without tags. A control or a picture has that of the labels inside it, joined by spaces.
    std::string Text;

    /// In screen pixels: the text itself, or the control's rectangle; and what clipping and the screen leave of that.
    Rect Bounds;
    Rect InView;

    /// It lies in a scroll view, which can bring it into view.
    bool IsScrollable = false;

    /// Something in front of it, such as a dialog, takes a press on it. For one that is scrolled away, on its view.
    bool IsCovered = false;

    /// A button or a toggle, which a picture is not.
    bool IsControl() const { return What == Kind::Button || What == Kind::Toggle; }

    /// A control that takes presses, or a picture whose click does something now.
    bool IsInteractable = false;
    bool IsCutOff = false; ///< the text does not fit its rectangle even at its smallest size
    bool LacksGlyph = false;
};

/// What the canvases show, back to front, rows that are scrolled out of view included.
std::vector<ShownElement> ShownElements();

/// Moves every scroll view around the element, so that it can be seen.
void ScrollIntoView(SceneObject& element);

/// Whether a press at this point of the screen lands on something drawn in front of the element that is not part of it,
/// or on another control inside it.
bool IsCoveredAt(const SceneObject& element, Vec2 point);

/// Where in this part of the screen a press would reach the element: the middle, or another point if that is covered.
/// None if the part is empty or covered all over.
std::optional<Vec2> UncoveredPoint(const SceneObject& element, const Rect& area);

/// Whether one canvas element is drawn before (behind) the other. An element is drawn before its descendants.
bool IsDrawnBefore(const SceneObject& behind, const SceneObject& inFront);

/// The point at which a player would press the element: the middle of what can be seen of it, or another part if that
/// is covered. None if it is all covered, hidden or out of view.
std::optional<Vec2> PointToPress(SceneObject& element);

} // namespace Ravelnor::Engine
