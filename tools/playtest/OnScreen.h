#pragma once

#include "engine/Engine.h"
#include "engine/canvas/Inspection.h"
#include "playtest/Script.h"

/// The screen as a script's player sees it. What lies under a dialog is not visible; a row that can be scrolled to is.
namespace Ravelnor::Playtest::OnScreen {

std::vector<ShownElement> Visible();

/// One line for each visible label and control: its text, path and rectangle (left, top, width and height, in the
/// pixels of a screenshot).
std::string Listing();

/// The visible labels that contain the text.
std::vector<ShownElement> LabelsWith(std::string_view text);

struct Target {
    Ref<SceneObject> Object;
    Vec2 Point;
};

/// Scrolls to what a word of a script means, and gives that object and where to press it. Throws when there is none.
///
/// A quoted word is the label with that text or, failing that, one that contains it. Any other is the object with that
/// name, or whose path ends so. Of several, the first is taken that a press can reach.
Target Reach(const Word& target);

} // namespace Ravelnor::Playtest::OnScreen
