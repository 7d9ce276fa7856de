/*
 * Shows, hides, idles and pulses an element by tweens, and keeps its State in step with them. Show
 * and Hide set the state at once; a routine then starts the tween, waits for delay plus duration
 * and finishes, which raises the event and the one-time callback. Each transition raises
 * stateIndex, so a routine that wakes after a newer one has begun gives up without touching the
 * element. The tweens lead back to the position and alpha that init records, so init must run
 * before a show or hide displaces the element.
 */
#include "framework/ui/UIAnimator.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/utilities/NumberText.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace Ravelnor::UI {

namespace {

// The jump-out show rises to this scale in the first part of its duration, then settles at 1.
constexpr float JumpOutPeak = 1.5f;
constexpr float JumpOutRiseShare = 0.7f;
constexpr float JumpOutSettleShare = 0.3f;

// The element's own press pulse.
constexpr float OwnClickScale = 0.9f;
constexpr float OwnClickSeconds = 0.08f;

// Practically endless: at 0.6 seconds a loop, the fastest highlight would run for almost seven
// days.
constexpr int IdleLoops = 1000000;

// A number label counts up in this many steps a second.
constexpr double CountSteps = 60;

// Followed by the object's instance id, so a press finds the earlier pulse of the same button and
// of no other.
constexpr std::string_view ClickTweenPrefix = "clickbutton";

/// A button's press: to a share of the rest scale, back with a bounce, as many times as it plays.
struct ClickPulse {
    UIEase Name;
    float Factor;
    float OutSeconds;
    float BackSeconds;
    Ease BackEase;
    // ButtonClick3 plays twice, which takes 2 * (0.05 + 0.1) = 0.3 seconds.
    int Plays;
};
constexpr std::array<ClickPulse, 4> ClickPulses = {{
    {UIEase::ButtonClick1, 0.9f, 0.12f, 0.12f, Ease::OutBounce, 1},
    {UIEase::ButtonClick2, 1.2f, 0.1f, 0.1f, Ease::InBounce, 1},
    {UIEase::ButtonClick3, 1.2f, 0.05f, 0.1f, Ease::InBounce, 2},
    {UIEase::ButtonClick4, 0.8f, 0.1f, 0.1f, Ease::OutBounce, 1},
}};

/// The idle highlight: the share of the rest scale that it shrinks to, and how long each step takes.
struct IdlePulse {
    UIEase Name;
    float Factor;
    float StepSeconds;
};
constexpr std::array<IdlePulse, 3> IdlePulses = {{
    {UIEase::Highlight, 0.8f, 0.3f},
    {UIEase::HighlightFaster, 0.8f, 0.15f},
    {UIEase::HighlightSubtle, 0.9f, 0.4f},
}};

// Gives nothing for an ease that is not in the table, which the callers take as no pulse to play.
template <class Table>
auto findPulse(const Table& table, UIEase ease) -> std::optional<typename Table::value_type> {
    for (const auto& pulse : table)
        if (pulse.Name == ease)
            return pulse;
    return std::nullopt;
}

// Looks at direct children only. An animator below a child that has none is not found, so init and
// finishInstantly do not reach it from here.
std::vector<UIAnimator*> childAnimators(const SceneObject& element) {
    std::vector<UIAnimator*> animators;
    for (const auto& child : element.Children())
        if (auto* animator = child->Get<UIAnimator>())
            animators.push_back(animator);
    return animators;
}

double realTime() {
    return Runtime::Current().Timing().RealTime;
}

} // namespace

void UIAnimator::Describe(Fields& fields) {
    fields("state", State)("showType", ShowType)("hideType", HideType)("idleType", IdleType);
    fields("showDuration", ShowDuration)("hideDuration", HideDuration)("fixedEaseOvershoot", FixedEaseOvershoot);
    fields("showDelay", ShowDelay)("hideDelay", HideDelay)("idleDelay", IdleDelay);
    fields("showEase", ShowEase)("hideEase", HideEase)("idleEase", IdleEase)("elementEnabled", ElementEnabled);
}

void UIAnimator::OfferActions(Actions& actions) {
    actions("Show", *this, &UIAnimator::Show)("Hide", *this, &UIAnimator::Hide)("Idle", *this, &UIAnimator::Idle);
}

UIAnimator& UIAnimator::SetShowType(UIAnimationType type) {
    ShowType = type;
    return *this;
}
UIAnimator& UIAnimator::SetHideType(UIAnimationType type) {
    HideType = type;
    return *this;
}
UIAnimator& UIAnimator::SetIdleType(UIAnimationType type) {
    IdleType = type;
    return *this;
}
UIAnimator& UIAnimator::SetShowDuration(float seconds) {
    ShowDuration = seconds;
    return *this;
}
UIAnimator& UIAnimator::SetHideDuration(float seconds) {
    HideDuration = seconds;
    return *this;
}
UIAnimator& UIAnimator::SetShowDelay(float seconds) {
    ShowDelay = seconds;
    return *this;
}
UIAnimator& UIAnimator::SetHideDelay(float seconds) {
    HideDelay = seconds;
    return *this;
}
UIAnimator& UIAnimator::SetIdleDelay(float seconds) {
    IdleDelay = seconds;
    return *this;
}

void UIAnimator::OnStart() {
    init();
}

// Runs from OnStart or from the first request, whichever comes first, since an element may be
// asked to show before it has started.
void UIAnimator::init() {
    if (initialized)
        return;
    initialized = true;
    SceneObject& element = Owner();
    rectTransform = element.Get<RectTransform>();

    defaultPosition = element.Position();
    // A position of zero is taken as not telling where the element rests, and its local position
    // is tried instead. The flag makes restAtDefaultPosition write the value back into the same
    // space.
    if (defaultPosition == Vec2{}) {
        defaultPosition = element.LocalPosition();
        usingLocalPosition = defaultPosition != Vec2{};
    }
    defaultScale = element.LocalScale();
    calculateSafeOffScreen();

    // The first of group, label and image that is found carries the alpha. The other fade methods
    // choose in the same order, and must, or a fade would change one component and restore
    // another.
    if (const auto* group = element.Get<CanvasGroup>())
        defaultAlpha = group->Alpha;
    else if (const auto* label = element.Get<Label>())
        defaultAlpha = label->Tint.A;
    else if (const auto* image = element.Get<Image>())
        defaultAlpha = image->Tint.A;

    // The children record their places while the parent still stands at rest; after the move below
    // they would take displaced positions.
    for (UIAnimator* child : childAnimators(element))
        child->init();

    if (State == UIAnimationState::Hidden) {
        // Any place off the screen will do here, as moveOnScreen sets the proper starting edge for
        // its direction.
        if (IsMove(ShowType))
            element.SetPosition({element.Position().X, safeOffScreen.Top});
        element.SetActive(false);
    }

    if ((ShowType == UIAnimationType::Fade || HideType == UIAnimationType::Fade) && !hasFadeTarget())
        Log::LogWarning(
            "UIAnimator(" + element.Name +
            ") Warning: When using fade for show/hide you must have a Text, Image, or CanvasGroup component "
            "attached.");
}

// The distances grow with the element's size so that it is wholly out of sight wherever its pivot
// lies. An element of 200 by 100 on a screen of 1920 by 1080 gets 1280, -300, -400 and 2320.
// Without a rectangle its size counts as 0.
void UIAnimator::calculateSafeOffScreen() {
    const float height = rectTransform ? rectTransform->Height() : 0;
    const float width = rectTransform ? rectTransform->Width() : 0;
    const Vec2 screen = Screen::Current().Size();
    safeOffScreen = UISafeOffScreen(2 * height + screen.Y, -3 * height, -2 * width, 2 * width + screen.X);
}

UIAnimator& UIAnimator::Show() {
    if (!ElementEnabled)
        return *this;
    // Must come before the state is read and changed: for an element that begins Hidden, init
    // switches it off, and beginShow then switches it on again.
    init();
    if (State == UIAnimationState::Shown || State == UIAnimationState::Showing)
        return *this;
    beginShow();
    // With nothing to wait for, the show is complete when this call returns. OnShown has been
    // raised by then, so a callback has to be set beforehand.
    if (ShowDelay + ShowDuration <= 0) {
        showNow();
        return *this;
    }
    // Under an inactive parent the routine ends before its wait; the show is then complete at once.
    if (!StartRoutine(showRoutine()).IsRunning() && State == UIAnimationState::Showing)
        settleShow();
    return *this;
}

void UIAnimator::beginShow() {
    State = UIAnimationState::Showing;
    // The element must be active before the routine starts, as an inactive one cannot run it.
    Owner().SetActive(true);
}

Routine UIAnimator::showRoutine() {
    // The number marks this show as the latest transition. If it takes 5 and a hide takes 6 during
    // the wait, the show wakes, finds 6 and leaves the finishing to the hide.
    const int index = ++stateIndex;
    settleInterruptedHide();
    startShowTweens();
    const float seconds = ShowDelay + ShowDuration;
    if (seconds > 0) {
        co_await Wait(seconds);
        if (index != stateIndex)
            co_return;
    }
    finishShow(true);
}

void UIAnimator::showNow() {
    // Makes a hide that is still waiting give up when it wakes; otherwise it would switch the
    // shown element off.
    ++stateIndex;
    settleInterruptedHide();
    startShowTweens();
    finishShow(true);
}

void UIAnimator::settleInterruptedHide() {
    // The hide's tween jumps to its end and the element is restored, but the state stays Showing: a request made
    // while this show runs must see the show, not the hide that it replaced. The tween may already be over while the
    // hide waits out a longer delay, or for its routine's turn in the frame; the element is restored all the same, or
    // the show would fade or scale it in from nothing to nothing.
    if (hideTween.IsPlaying())
        hideTween.Kill(true);
    if (isHideUnsettled)
        finishHide(false);
}

void UIAnimator::startShowTweens() {
    switch (ShowType) {
    case UIAnimationType::Scale:
        // An earlier hide may have moved the element off the screen, and scaling or fading does
        // not bring it back.
        restAtDefaultPosition();
        scale(true);
        break;
    case UIAnimationType::Fade:
        restAtDefaultPosition();
        fade(true);
        break;
    case UIAnimationType::None: Owner().SetActive(true); break;
    default: moveOnScreen(); break;
    }
}

void UIAnimator::restAtDefaultPosition() {
    if (usingLocalPosition)
        Owner().SetLocalPosition(defaultPosition);
    else
        Owner().SetPosition(defaultPosition);
}

void UIAnimator::finishShow(bool doCallbacks) {
    State = UIAnimationState::Shown;
    if (!doCallbacks)
        return;
    OnShown.Raise();
    // The callback is taken out before it is called, so it runs once and may itself set a new one
    // for the next show.
    if (onShownCallback)
        std::exchange(onShownCallback, nullptr)();
}

UIAnimator& UIAnimator::Hide(float hideDelay) {
    init();
    if (State == UIAnimationState::Hidden || State == UIAnimationState::Hiding)
        return *this;
    State = UIAnimationState::Hiding;
    if (Owner().IsActive()) {
        StartRoutine(hideRoutine(hideDelay));
    } else {
        // The element may be inactive only because of its parent. Its own switch goes off too, or
        // it would appear again with the parent. No routine runs, so OnHidden is not raised on
        // this path.
        Owner().SetActive(false);
        State = UIAnimationState::Hidden;
    }
    return *this;
}

Routine UIAnimator::hideRoutine(float hideDelay) {
    // Zero stands for the element's own HideDelay.
    const float delay = hideDelay == 0 ? HideDelay : hideDelay;
    const int index = ++stateIndex;
    // The show's tween jumps to its end; the state stays Hiding, as was last asked.
    if (showTween.IsPlaying())
        showTween.Kill(true);
    else if (showSeq.IsPlaying())
        showSeq.Kill(true);
    // Ending the idle sequence at its last step leaves the rest scale, from which the hide then
    // starts.
    if (idleSeq.IsPlaying())
        idleSeq.Kill(true);

    switch (HideType) {
    case UIAnimationType::Scale: scale(false); break;
    case UIAnimationType::Fade: fade(false); break;
    case UIAnimationType::None: break;
    default: moveOffScreen(); break;
    }
    // Stays set until finishHide. It tells a show that comes in between that alpha or scale must
    // be restored, even when the tween is already over.
    isHideUnsettled = true;

    const float seconds = delay + HideDuration;
    if (seconds > 0) {
        co_await Wait(seconds);
        if (index != stateIndex)
            co_return;
    }
    finishHide(true);
}

// Without callbacks it only restores the look, for a show that takes over or a caller that sets
// the state itself. With them it also switches the element off and completes the change to Hidden.
void UIAnimator::finishHide(bool doCallbacks) {
    isHideUnsettled = false;
    if (doCallbacks) {
        for (UIAnimator* child : childAnimators(Owner()))
            child->finishInstantly();
        // Tells OnDeactivated that this switch-off is the animator's own. The state is still
        // Hiding here, so it would otherwise settle the hide as well and raise OnHidden twice.
        isFinishingHide = true;
        Owner().SetActive(false);
        isFinishingHide = false;
    }
    // Restored only after the element is off, so that it does not flash up at full alpha or size
    // at the end of its hide.
    if (HideType == UIAnimationType::Fade)
        setAlpha(defaultAlpha);
    else if (HideType == UIAnimationType::Scale)
        Owner().SetLocalScale({1, 1});
    if (!doCallbacks)
        return;
    State = UIAnimationState::Hidden;
    OnHidden.Raise();
    if (onHiddenCallback)
        std::exchange(onHiddenCallback, nullptr)();
}

void UIAnimator::finishInstantly() {
    if (State == UIAnimationState::Hiding) {
        ++stateIndex;
        if (hideTween.IsPlaying()) {
            hideTween.Kill(true);
            finishHide(true);
        }
    } else if (State == UIAnimationState::Showing) {
        // The routine that waits for this show finds a newer number and does not finish it a
        // second time.
        ++stateIndex;
        if (showTween.IsPlaying())
            showTween.Kill(true);
        else if (showSeq.IsPlaying())
            showSeq.Kill(false);
        finishShow(true);
    }
    for (UIAnimator* child : childAnimators(Owner()))
        child->finishInstantly();
}

void UIAnimator::OnDeactivated() {
    // Something other than this animator switched the element off in the middle of a transition, which ends the
    // routine that would have finished it. Finish it here, or the state would stay Showing or Hiding for good.
    if (isFinishingHide || Owner().IsBeingDestroyed())
        return;
    if (State == UIAnimationState::Showing)
        settleShow();
    else if (State == UIAnimationState::Hiding)
        settleHide();
}

// For a show whose routine has ended or never got to run: jumps the tweens to their end and does
// the routine's last step in its place.
void UIAnimator::settleShow() {
    ++stateIndex;
    showTween.Kill(true);
    showSeq.Kill(true);
    finishShow(true);
}

void UIAnimator::settleHide() {
    ++stateIndex;
    hideTween.Kill(true);
    // Restores the look only, as the element is already off; the state and the callbacks follow
    // here.
    finishHide(false);
    State = UIAnimationState::Hidden;
    OnHidden.Raise();
    if (onHiddenCallback)
        std::exchange(onHiddenCallback, nullptr)();
}

// The element is put beyond the edge at once, and the tween alone waits for ShowDelay, so it is
// out of sight during the delay as well.
void UIAnimator::moveOnScreen() {
    SceneObject& element = Owner();
    const Vec2 rest = defaultPosition;
    Tween move;
    switch (ShowType) {
    case UIAnimationType::Left:
        element.SetPosition({safeOffScreen.Right, rest.Y});
        move = Tweens::MoveX(element, rest.X, ShowDuration);
        break;
    case UIAnimationType::Right:
        element.SetPosition({safeOffScreen.Left, rest.Y});
        move = Tweens::MoveX(element, rest.X, ShowDuration);
        break;
    case UIAnimationType::Up:
        element.SetPosition({rest.X, safeOffScreen.Bottom});
        move = Tweens::MoveY(element, rest.Y, ShowDuration);
        break;
    default:
        element.SetPosition({rest.X, safeOffScreen.Top});
        move = Tweens::MoveY(element, rest.Y, ShowDuration);
        break;
    }
    showTween = move.SetDelay(ShowDelay).SetEase(ToTweenEase(ShowEase), FixedEaseOvershoot);
}

// Starts from wherever the element stands, so a show that was cut short needs no special case.
void UIAnimator::moveOffScreen() {
    SceneObject& element = Owner();
    Tween move;
    switch (HideType) {
    case UIAnimationType::Left: move = Tweens::MoveX(element, safeOffScreen.Left, HideDuration); break;
    case UIAnimationType::Right: move = Tweens::MoveX(element, safeOffScreen.Right, HideDuration); break;
    case UIAnimationType::Up: move = Tweens::MoveY(element, safeOffScreen.Top, HideDuration); break;
    default: move = Tweens::MoveY(element, safeOffScreen.Bottom, HideDuration); break;
    }
    hideTween = move.SetDelay(HideDelay).SetEase(ToTweenEase(HideEase), FixedEaseOvershoot);
}

void UIAnimator::scale(bool show) {
    SceneObject& element = Owner();
    if (!show) {
        hideTween = Tweens::Scale(element, 0.0f, HideDuration).SetDelay(HideDelay).SetEase(ToTweenEase(HideEase));
        return;
    }
    if (ShowEase != UIEase::JumpOut) {
        // From makes the tween start at 0 and end at the scale the element has now. That scale
        // must therefore be the one to rest at, which settleInterruptedHide sees to.
        showTween =
            Tweens::Scale(element, 0.0f, ShowDuration).From().SetDelay(ShowDelay).SetEase(ToTweenEase(ShowEase));
        return;
    }
    // Set by hand because the sequence begins with the delay, during which the element would
    // otherwise stand at full size.
    element.SetLocalScale({0, 0});
    showSeq = Tweens::Sequence(element)
                  .AppendInterval(ShowDelay)
                  .Append(Tweens::Scale(element, JumpOutPeak, JumpOutRiseShare * ShowDuration).SetEase(Ease::InQuart))
                  .Append(Tweens::Scale(element, 1.0f, JumpOutSettleShare * ShowDuration));
}

bool UIAnimator::hasFadeTarget() const {
    const SceneObject& element = Owner();
    return element.Get<CanvasGroup>() || element.Get<Label>() || element.Get<Image>();
}

// Call it only when hasFadeTarget holds: without a group or a label it requires an image.
Tween UIAnimator::fadeTween(float alpha, float seconds) {
    SceneObject& element = Owner();
    if (auto* group = element.Get<CanvasGroup>())
        return Tweens::Fade(*group, alpha, seconds);
    if (auto* label = element.Get<Label>())
        return Tweens::Fade(*label, alpha, seconds);
    return Tweens::Fade(Require(element.Get<Image>()), alpha, seconds);
}

void UIAnimator::fade(bool show) {
    // With nothing to fade no tween starts, yet the routine still waits out its time and finishes,
    // so the element changes at the end of it.
    if (!hasFadeTarget())
        return;
    if (show)
        showTween = fadeTween(0, ShowDuration).From().SetDelay(ShowDelay);
    else
        hideTween = fadeTween(0, HideDuration).SetDelay(HideDelay);
}

void UIAnimator::setAlpha(float alpha) {
    SceneObject& element = Owner();
    if (auto* group = element.Get<CanvasGroup>())
        group->Alpha = alpha;
    else if (auto* label = element.Get<Label>())
        label->Tint.A = alpha;
    else if (auto* image = element.Get<Image>())
        image->Tint.A = alpha;
}

// For routines that go on after the show. It returns at once when the element is disabled, shown
// or already showing; it does not wait for a show that is under way.
Routine UIAnimator::ShowWithWaitForCompletion() {
    init();
    if (!ElementEnabled || State == UIAnimationState::Shown || State == UIAnimationState::Showing)
        co_return;
    beginShow();
    co_await showRoutine();
}

Routine UIAnimator::HideWithWaitForCompletion() {
    init();
    if (State == UIAnimationState::Hiding || State == UIAnimationState::Hidden)
        co_return;
    State = UIAnimationState::Hiding;
    if (!Owner().IsActive()) {
        Owner().SetActive(false);
        State = UIAnimationState::Hidden;
        co_return;
    }
    co_await hideRoutine(0);
}

void UIAnimator::Idle(bool stop) {
    init();
    // Each call ends the pulse before it, so two never run on one element, and the scale comes
    // back to rest first.
    idleSeq.Kill(true);
    if (stop) {
        State = UIAnimationState::Shown;
        return;
    }
    if (IdleType == UIAnimationType::Scale) {
        if (const auto pulse = findPulse(IdlePulses, IdleEase)) {
            SceneObject& element = Owner();
            const float rest = defaultScale.X;
            const float small = pulse->Factor * rest;
            const float seconds = pulse->StepSeconds;
            idleSeq = Tweens::Sequence(element)
                          .Append(Tweens::Scale(element, small, seconds))
                          .Append(Tweens::Scale(element, rest, seconds))
                          .Append(Tweens::Scale(element, small, seconds))
                          .Append(Tweens::Scale(element, rest, seconds))
                          .SetLoops(IdleLoops)
                          .SetDelay(IdleDelay)
                          .SetKept();
        }
    }
    // The state becomes Idling even when the type or ease plays no pulse.
    State = UIAnimationState::Idling;
}

void UIAnimator::ClickButton(SceneObject& transform, UIEase ease, Vec2 defaultScale) {
    const std::optional<ClickPulse> pulse = findPulse(ClickPulses, ease);
    if (!pulse)
        return;
    std::string id = std::string(ClickTweenPrefix) + std::to_string(transform.InstanceId());
    // Ending the earlier pulse first brings the button back to its rest scale. Read in the middle
    // of a pulse, the scale below would be too small or too large, and quick presses would make it
    // drift.
    Tweens::KillById(id, true);
    // A zero scale means that the caller gives none, and the present one is used.
    const Vec2 rest = defaultScale == Vec2{} ? transform.LocalScale() : defaultScale;
    Tweens::Sequence(transform)
        .Append(Tweens::Scale(transform, rest * pulse->Factor, pulse->OutSeconds))
        .Append(Tweens::Scale(transform, rest, pulse->BackSeconds).SetEase(pulse->BackEase))
        .SetLoops(pulse->Plays)
        .SetId(std::move(id));
}

void UIAnimator::ClickButton(UIEase ease) {
    init();
    if (ease != UIEase::ButtonClick1)
        return;
    SceneObject& element = Owner();
    Tweens::Sequence(element)
        .Append(Tweens::Scale(element, OwnClickScale, OwnClickSeconds))
        .Append(Tweens::Scale(element, 1.0f, OwnClickSeconds).SetEase(Ease::OutBounce));
}

void UIAnimator::AnimateNumber(int number, float duration) {
    // A count on a switched-off element would stop at its first step.
    if (!IsActive()) {
        if (auto* label = Owner().Get<Label>())
            label->SetText(Utilities::GroupedText(number));
        return;
    }
    StartRoutine(countUp(number, duration));
}

Routine UIAnimator::countUp(int number, float duration) {
    const Ref<Label> label = Owner().Get<Label>();
    if (!label)
        co_return;
    const int steps = ToInt(std::floor(static_cast<double>(duration) * CountSteps));
    // Too short to count: the number shows at once.
    if (steps <= 0) {
        label->SetText(Utilities::GroupedText(number));
        co_return;
    }
    // Whole steps fall short of the number: 1000 in one second makes 60 steps of 16, which reach
    // 960. The last line of the routine sets the exact 1000.
    const int increment = number / steps;
    const double stepSeconds = static_cast<double>(duration) / steps;
    const double start = realTime();
    int total = 0;
    for (int step = 0; step < steps; ++step) {
        total += increment;
        label->SetText(Utilities::GroupedText(total));
        co_await Wait(stepSeconds);
        // A step cannot be shorter than a frame, so at a low frame rate the planned steps would
        // take longer than the duration. Real time ends the count then, and the tolerance keeps
        // rounding from adding one more step.
        if (realTime() - start + FrameTiming::Tolerance >= duration)
            break;
    }
    label->SetText(Utilities::GroupedText(number));
}

} // namespace Ravelnor::UI
