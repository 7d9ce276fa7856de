/*
 * Lets a script check or print what is on the screen. The checks say nothing when they hold and
 * throw when they don't, which ends the script with the message; the listing goes to standard
 * output and checks nothing.
 */
#include "playtest/Command.h"
#include "playtest/OnScreen.h"
#include "playtest/Playthrough.h"

#include "engine/core/Format.h"
#include "framework/ui/ScreenLayout.h"

#include <iostream>

namespace Ravelnor::Playtest {

namespace {

void expect(Playthrough&, const Arguments& arguments) {
    // One match is enough, however many labels show the text.
    if (OnScreen::LabelsWith(arguments[0].Text).empty())
        throw std::runtime_error("no visible label contains that text");
}

void expectNo(Playthrough&, const Arguments& arguments) {
    // Names only the first label found, though others may show the text too.
    if (const std::vector<ShownElement> labels = OnScreen::LabelsWith(arguments[0].Text); !labels.empty())
        throw std::runtime_error(labels.front().Object->Path() + " shows that text");
}

void screen(Playthrough&, const Arguments&) {
    std::cout << OnScreen::Listing();
}

void layout(Playthrough&, const Arguments& arguments) {
    // Any argument at all widens the check from the view in front to the whole screen; its text
    // isn't looked at here.
    const std::vector<LayoutFault> faults =
        UI::CheckScreenLayout(arguments.empty() ? UI::LayoutScope::View : UI::LayoutScope::WholeScreen);
    if (faults.empty())
        return;
    // All faults go into one message, an indented line for each: one gives "the layout has 1
    // fault:", two give "the layout has 2 faults:".
    std::string report = Format("the layout has {} {}:", faults.size(), faults.size() == 1 ? "fault" : "faults");
    for (const LayoutFault& fault : faults)
        report += "\n  " + fault.Line();
    throw std::runtime_error(report);
}

void shot(Playthrough& game, const Arguments& arguments) {
    game.SaveScreenshot(arguments[0].Text);
}

} // namespace

Commands ScreenCommands() {
    return {
        {"expect", {{"\"TEXT\""}}, "some visible label contains the text", expect},
        {"expect-no", {{"\"TEXT\""}}, "none does", expectNo},
        {"screen",
         {},
         "prints the visible labels, and what can be pressed (buttons, toggles, pictures), with their paths and "
         "[left top width height]",
         screen},
        {"layout",
         {{"whole", Parameter::Kind::Keyword, true}},
         "prints what is broken in the view in front, or with whole on all the screen, and fails if anything is",
         layout},
        {"shot", {{"FILE.png"}}, "saves a screenshot", shot},
    };
}

} // namespace Ravelnor::Playtest
