/*
 * Plays the game at random from a seed and reports what it did when something fails. Play draws an
 * action, carries it out through the gestures or the playthrough, lets the watchdog look at the
 * game, and at intervals finds its way back to the hub. Each action writes its description to a
 * shared text before it touches the game, so that a failure can name the action under way. The
 * finished ones move to a short history for the report.
 */
#include "playtest/Monkey.h"

#include "engine/core/Format.h"
#include "engine/core/Host.h"
#include "engine/scene/SceneObject.h"
#include "playtest/Gestures.h"
#include "playtest/Hub.h"
#include "playtest/Playthrough.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

namespace Ravelnor::Playtest {

namespace {

/// Of the presses on something shown, the share that go to a control rather than to a label.
constexpr float ControlShare = 0.75f;
// An element may be shown and yet offer no point to press, so a few are tried before settling for
// a bare point.
constexpr int TriesToPress = 4;

constexpr int MostFramesBetweenDoublePresses = 3;
constexpr double ShortestHoldSeconds = 0.4, LongestHoldSeconds = 3;
constexpr float LongestFlingShare = 0.4f; ///< of the screen's height or width
constexpr float MostWheelNotches = 6;
constexpr double ShortestWaitSeconds = 0.05, LongestShortWaitSeconds = 3;
constexpr double ShortestLongWaitSeconds = 10, LongestLongWaitSeconds = 300;
constexpr double ShortestAwaySeconds = 1, LongestAwaySeconds = 4 * 3600;
/// How often the watchdog looks at the game during a wait.
constexpr double LookEverySeconds = 5;
constexpr double ShortestClosedSeconds = 1, LongestClosedSeconds = 2 * 24 * 3600;

/// After each press on the way back, for the screen in front to go; or a wait, where there is nothing to press.
constexpr double LeavingSeconds = 1;

constexpr std::size_t ActionsRemembered = 12;

} // namespace

Monkey::Monkey(Playthrough& played, std::uint64_t seed) : game(played), chance(seed), watchdog(played) {}

// An exception from the action, the watchdog or the way back ends the run, and is thrown on with
// the report around it.
void Monkey::Play(int actions, bool telling) {
    for (int number = 1; number <= actions; ++number) {
        try {
            const Act next = choose();
            // Flushed before the action starts, so that its number is out even if the program dies
            // during it.
            if (telling)
                std::cout << number << ": " << std::flush;
            act(next);
            if (telling)
                std::cout << doing << "\n";
            watchdog.Check();
            // The last action is also followed by the way back, so a completed run ends with the
            // hub in front.
            if (number % LeaveEvery == 0 || number == actions)
                leaveToHub();
        } catch (const std::exception& failure) {
            throw std::runtime_error(report(number, actions, failure));
        }
        done.push_back(std::move(doing));
        // Drops the oldest, so the history never holds more than twelve.
        if (done.size() > ActionsRemembered)
            done.pop_front();
    }
}

Monkey::Act Monkey::choose() {
    // How often each comes, in shares of the whole
    constexpr std::pair<Act, int> Weights[] = {
        {Act::Press, 360},     {Act::PressAnywhere, 100}, {Act::DoublePress, 60}, {Act::LongPress, 40},
        {Act::Drag, 80},       {Act::Fling, 50},          {Act::Wheel, 40},       {Act::CancelledPress, 10},
        {Act::ShortWait, 200}, {Act::LongWait, 15},       {Act::Away, 15},        {Act::Restart, 3},
    };
    int total = 0;
    for (const auto& [act, weight] : Weights)
        total += weight;
    // The weights add up to 973, so the draw is from 0 to 972. A draw of 400 is not below 360 for
    // Press; less 360 it is 40, which is below 100 and gives PressAnywhere.
    int drawn = chance.Range(0, total);
    for (const auto& [act, weight] : Weights) {
        if (drawn < weight)
            return act;
        drawn -= weight;
    }
    // Every draw below the total returns inside the loop; this only gives the function an end.
    return Act::ShortWait;
}

void Monkey::act(Act act) {
    const Vec2 size = Screen::Current().Size();
    switch (act) {
    case Act::Press: {
        const auto [point, what] = somewhere();
        doing = "press " + what;
        Tap(game, point);
        break;
    }
    case Act::PressAnywhere: {
        const Vec2 point = anywhere();
        doing = "press " + where(point);
        Tap(game, point);
        break;
    }
    case Act::DoublePress: {
        const auto [point, what] = somewhere();
        // From 0 to 3 frames. A tap ends with a frame of its own, so even 0 leaves one between the
        // two presses.
        const int frames = chance.Range(0, MostFramesBetweenDoublePresses + 1);
        doing = Format("press twice, {} frames apart, {}", frames, what);
        Tap(game, point);
        for (int frame = 0; frame < frames; ++frame)
            game.Frame();
        Tap(game, point);
        break;
    }
    case Act::LongPress: {
        const auto [point, what] = somewhere();
        const double seconds = between(ShortestHoldSeconds, LongestHoldSeconds);
        doing = Format("hold for {:.2f} s {}", seconds, what);
        Hold(game, point, seconds);
        break;
    }
    case Act::Drag: {
        const auto [from, what] = somewhere();
        // Drawn independently of the start, so both may be the same element.
        const auto [to, onto] = somewhere();
        doing = Format("drag {} onto {}", what, onto);
        Drag(game, from, to);
        break;
    }
    case Act::Fling: {
        const Vec2 from = anywhere();
        // One swipe in four goes sideways, the others up or down. The sign of the reach picks the
        // direction, and the end may lie beyond the screen's edge.
        const bool isAcross = chance.Value() < 0.25f;
        const float reach = chance.RangeFloat(-LongestFlingShare, LongestFlingShare);
        const Vec2 to = from + (isAcross ? Vec2{reach * size.X, 0} : Vec2{0, reach * size.Y});
        doing = Format("swipe from {} to {}", where(from), where(to));
        Fling(game, from, to);
        break;
    }
    case Act::Wheel: {
        const Vec2 point = anywhere();
        const float notches = chance.RangeFloat(-MostWheelNotches, MostWheelNotches);
        doing = Format("turn the wheel by {:.2f} notches {}", notches, where(point));
        TurnWheel(game, point, notches);
        break;
    }
    case Act::CancelledPress: {
        const auto [point, what] = somewhere();
        doing = "press and lose the pointer " + what;
        CancelledPress(game, point);
        break;
    }
    case Act::ShortWait: {
        const double seconds = between(ShortestWaitSeconds, LongestShortWaitSeconds);
        doing = Format("wait {:.2f} s", seconds);
        // The monkey's own play, which has the watchdog look during the wait and not just after
        // it.
        play(seconds);
        break;
    }
    case Act::LongWait: {
        const double seconds = between(ShortestLongWaitSeconds, LongestLongWaitSeconds);
        doing = Format("wait {:.0f} s", seconds);
        play(seconds);
        break;
    }
    case Act::Away: {
        const double seconds = between(ShortestAwaySeconds, LongestAwaySeconds);
        doing = Format("go away for {:.0f} s", seconds);
        game.Away(seconds);
        break;
    }
    case Act::Restart: {
        const double seconds = between(ShortestClosedSeconds, LongestClosedSeconds);
        doing = Format("close the game for {:.0f} s", seconds);
        game.Restart(seconds);
        break;
    }
    }
}

// Presses or waits until the hub's bar can be pressed, and does nothing if it already can. It
// throws after MostStepsToLeave steps without success, which Play reports like any other failure.
void Monkey::leaveToHub() {
    for (int steps = 0; !Hub::IsInFront(); ++steps) {
        if (steps == MostStepsToLeave)
            throw std::runtime_error(Format("the screen in front was not left in {} steps", steps));
        if (const std::optional<OnScreen::Target> exit = Hub::WayBack()) {
            doing = Format("leave for the hub: press {} at {}", exit->Object->Path(), where(exit->Point));
            Tap(game, exit->Point);
        } else {
            // The screen may be in the middle of a change, so a wait counts as a step too.
            doing = "leave for the hub: wait, since nothing in front leads back";
        }
        game.Play(LeavingSeconds);
        watchdog.Check();
    }
}

void Monkey::play(double seconds) {
    // Cuts the wait into pieces: 12 s is played as 5, 5 and 2, with a look after each.
    for (double left = seconds; left > 0; left -= LookEverySeconds) {
        game.Play(std::min(left, LookEverySeconds));
        watchdog.Check();
    }
}

std::string Monkey::report(int number, int count, const std::exception& failure) const {
    // Names the seed, the action's number and its description, as needed to run the same sequence
    // again.
    std::string text =
        Format("action {} of {} with --seed {}, {}: {}", number, count, game.Seed(), doing, failure.what());
    if (!done.empty())
        text += "\nThe actions before it, the last at the bottom:";
    for (const std::string& action : done)
        text += "\n  " + action;
    return text;
}

// Picks a random element that has a point to press, or none after the tries are used up or when
// nothing is in view.
std::optional<OnScreen::Target> Monkey::somethingShown() {
    std::vector<ShownElement> shown = OnScreen::Visible();
    std::erase_if(shown, [](const ShownElement& element) { return element.InView.IsEmpty(); });
    std::vector<ShownElement> controls = shown;
    std::erase_if(controls, [](const ShownElement& element) { return element.What == ShownElement::Kind::Label; });
    for (int tries = 0; tries < TriesToPress && !shown.empty(); ++tries) {
        // Three draws in four take a control; the rest take from everything shown, controls
        // included. With no controls on screen the share is not drawn at all, so what is shown
        // affects how the seed's numbers are used up.
        const std::vector<ShownElement>& from = !controls.empty() && chance.Value() < ControlShare ? controls : shown;
        const ShownElement& element = from[static_cast<std::size_t>(chance.Range(0, ToInt(from.size())))];
        if (const std::optional<Vec2> point = PointToPress(*element.Object))
            return OnScreen::Target{element.Object, *point};
    }
    return std::nullopt;
}

// The braces fix the order of the two draws, X before Y, which a repeat from the same seed relies
// on. Taking one off the size keeps the point on the screen.
Vec2 Monkey::anywhere() {
    const Vec2 size = Screen::Current().Size();
    return {chance.RangeFloat(0, size.X - 1), chance.RangeFloat(0, size.Y - 1)};
}

// Gives a point and the words for it, falling back to a bare point when no element can be pressed.
std::pair<Vec2, std::string> Monkey::somewhere() {
    if (const std::optional<OnScreen::Target> target = somethingShown())
        return {target->Point, Format("{} at {}", target->Object->Path(), where(target->Point))};
    const Vec2 point = anywhere();
    return {point, where(point)};
}

// Spreads the draws evenly over ratios rather than seconds, so short times stay common in a wide
// range. From 1 to 14400 s, a chance of 0.5 gives 120 s, not 7200. The least must be above 0.
double Monkey::between(double least, double most) {
    return least * std::pow(most / least, chance.Value());
}

// Y is turned over for this: on a screen 1000 high, a point at Y 900 is given as 100.
std::string Monkey::where(Vec2 point) const {
    // As the screen listing gives places: from the top left.
    return Format("[{} {}]", ToInt(std::round(point.X)), ToInt(std::round(Screen::Current().Size().Y - point.Y)));
}

} // namespace Ravelnor::Playtest
