#pragma once

#include "engine/Engine.h"
#include "engine/canvas/LayoutCheck.h"

#include <vector>

// The layout check of the engine, aimed at the screen that a player is looking at.

namespace Ravelnor::UI {

/// How much of the screen a check takes in.
enum class LayoutScope {
    View,       ///< the view in front
    WholeScreen ///< everything that can be seen, the bars included
};

/// The view in front: a dialog over an overlay over a main view, by the order in which they are drawn. It is the
/// frontmost visible view that is not a bar, unless a backdrop that covers the whole screen lies in front of it, as one
/// of a dialog that is no view does: then that backdrop, or what holds it if it holds nothing itself. Null when there
/// is neither.
SceneObject* TopmostView();

/// Checks the view in front, or the whole screen when there is none or when asked to; see CheckLayout. The texts in the
/// world are checked too, see CheckFloatingTexts.
std::vector<LayoutFault> CheckScreenLayout(LayoutScope scope = LayoutScope::View);

/// Texts standing in the world, such as the numbers that float over the units in a battle, whose rectangles on the
/// screen run into each other while both can be seen, or that are drawn smaller than reads over a crowd of units. A
/// text faded out wholly, or wholly off the screen, is passed over.
std::vector<LayoutFault> CheckFloatingTexts();

/// The faults one a line, or nothing when the layout holds.
std::string LayoutReport(LayoutScope scope = LayoutScope::View);

} // namespace Ravelnor::UI
