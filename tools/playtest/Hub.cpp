/*
 * Judges from the elements on screen whether the hub's bar can be reached and, if not, which
 * button leads back to it. Both questions read the screen afresh, and both accept a button only if
 * PointToPress finds a place on it.
 */
#include "playtest/Hub.h"

#include "engine/canvas/Control.h"
#include "engine/core/Strings.h"

namespace Ravelnor::Playtest::Hub {

namespace {

constexpr std::string_view MainOptions = "/Main Options/";

/// The names of the buttons that leave a screen, the likeliest first.
constexpr std::string_view Exits[] = {"Close",   "Okay",     "Cancel", "Skip", "Claim",
                                      "Collect", "Continue", "Later",  "Back"};

// A button that is disabled or has no part in view does not count.
bool isPressable(const ShownElement& element) {
    return element.What == ShownElement::Kind::Button && element.IsInteractable && !element.InView.IsEmpty();
}

} // namespace

bool IsInFront() {
    for (const ShownElement& element : OnScreen::Visible())
        if (isPressable(element) && Contains(element.Object->Path(), MainOptions) && PointToPress(*element.Object))
            return true;
    return false;
}

std::optional<OnScreen::Target> WayBack() {
    // The order of Exits outweighs the order on screen: a pressable "Close" further back is taken
    // before an "Okay" in front. Depth decides only between buttons of the same name.
    const std::vector<ShownElement> shown = OnScreen::Visible();
    for (const std::string_view exit : Exits)
        for (auto element = shown.rbegin(); element != shown.rend(); ++element) // the front first
            if (isPressable(*element) && element->Object->Name == exit)
                if (const std::optional<Vec2> point = PointToPress(*element->Object))
                    return OnScreen::Target{element->Object, *point};
    return std::nullopt;
}

} // namespace Ravelnor::Playtest::Hub
