#pragma once

#include "engine/Engine.h"
#include "engine/canvas/Actions.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIAnimationState.h"
#include "framework/ui/UIAnimationType.h"
#include "framework/ui/UIEase.h"
#include "framework/ui/UISafeOffScreen.h"

#include <functional>

namespace Ravelnor::Engine {
class RectTransform;
}

namespace Ravelnor::UI {

/// Brings an interface element on and off the screen: moves it in from beyond an edge and out again, scales it, fades
/// it, or just switches it on and off, after a delay, over a duration, with an ease. Its state alone says whether the
/// view that it carries is visible. It also plays the press feedback of buttons, a looping highlight pulse and a
/// count-up of number labels. Everything runs on game time, so the interface speeds up with the game.
///
/// The last request wins: a show that interrupts a hide (or the other way round) jumps the running tween to its end,
/// and the state reads what was asked for until that transition ends; only its events are raised.
class UIAnimator : public Engine::Component, public Engine::ActionProvider {
public:
    UIAnimationState State = UIAnimationState::Default;
    UIAnimationType ShowType = UIAnimationType::None;
    UIAnimationType HideType = UIAnimationType::None;
    UIAnimationType IdleType = UIAnimationType::None;
    float ShowDuration = 0;
    float HideDuration = 0;

    /// 0 keeps an ease's own overshoot (back) or amplitude (elastic); any other value replaces it on moves.
    float FixedEaseOvershoot = 0;

    float ShowDelay = 0;
    float HideDelay = 0;
    float IdleDelay = 0;
    UIEase ShowEase = UIEase::Linear;
    UIEase HideEase = UIEase::Linear;
    UIEase IdleEase = UIEase::Linear;

    /// A disabled element ignores Show.
    bool ElementEnabled = true;

    /// When a show or a hide has finished.
    Engine::Event<> OnShown;
    Engine::Event<> OnHidden;

    void Describe(Engine::Fields& fields) override;
    void OfferActions(Engine::Actions& actions) override;

    UIAnimator& SetShowType(UIAnimationType type);
    UIAnimator& SetHideType(UIAnimationType type);
    UIAnimator& SetIdleType(UIAnimationType type);
    UIAnimator& SetShowDuration(float seconds);
    UIAnimator& SetHideDuration(float seconds);
    UIAnimator& SetShowDelay(float seconds);
    UIAnimator& SetHideDelay(float seconds);
    UIAnimator& SetIdleDelay(float seconds);

    /// The rest position, and whether it is a local one; the off-screen edges. Known once the element is prepared.
    Engine::Vec2 DefaultPosition() const { return defaultPosition; }
    bool UsingLocalPosition() const { return usingLocalPosition; }
    const UISafeOffScreen& SafeOffScreen() const { return safeOffScreen; }

    /// Records the rest placement, scale and opacity and the off-screen edges, once, for it and the animators of its
    /// children. An element authored Hidden is then parked beyond the top and switched off.
    virtual void init();

    virtual UIAnimator& Show();

    /// Ends when the show has finished, or at once when there is nothing to show.
    virtual Engine::Routine ShowWithWaitForCompletion();

    /// A delay of 0 stands for the authored one. Any other only moves the moment at which the hide finishes: the
    /// tweens always start after the authored delay.
    virtual UIAnimator& Hide(float hideDelay);

    virtual Engine::Routine HideWithWaitForCompletion();

    /// Starts the highlight pulse that the idle ease names and reads Idling; with stop, stops it and reads Shown.
    void Idle(bool stop);

    /// Called once, at the next finished show or hide.
    void OnShownCallback(std::function<void()> callback) { onShownCallback = std::move(callback); }
    void OnHiddenCallback(std::function<void()> callback) { onHiddenCallback = std::move(callback); }

    /// The press feedback of a button: a quick pulse of its scale that a second press cuts short at its end, so that
    /// presses never drift the scale. A rest scale of (0, 0) means the object's present scale. Any ease but the four
    /// button eases does nothing.
    static void ClickButton(Engine::SceneObject& transform, UIEase ease, Engine::Vec2 defaultScale);

    /// The element's own press pulse; only ButtonClick1.
    void ClickButton(UIEase ease);

    /// Counts the element's label up from 0 to the number over the duration, as "1,000".
    void AnimateNumber(int number, float duration);

protected:
    void OnStart() override;
    void OnDeactivated() override;

private:
    void calculateSafeOffScreen();
    void moveOnScreen();
    void moveOffScreen();
    void scale(bool show);
    void fade(bool show);
    void finishShow(bool doCallbacks);
    void finishHide(bool doCallbacks);
    void finishInstantly();
    void showNow();
    void beginShow();
    void startShowTweens();
    void restAtDefaultPosition();
    void settleInterruptedHide();
    void settleShow();
    void settleHide();
    bool hasFadeTarget() const;
    void setAlpha(float alpha);
    Engine::Tween fadeTween(float alpha, float seconds);
    Engine::Routine showRoutine();
    Engine::Routine hideRoutine(float hideDelay);
    Engine::Routine countUp(int number, float duration);

    UISafeOffScreen safeOffScreen;
    Engine::Vec2 defaultPosition;
    bool usingLocalPosition = false;
    Engine::Vec2 defaultScale{1, 1};
    float defaultAlpha = 0;
    Engine::Ref<Engine::RectTransform> rectTransform;
    bool initialized = false;
    int stateIndex = 0;
    bool isFinishingHide = false;
    bool isHideUnsettled = false; ///< a hide has moved, faded or scaled the element, and its end has not restored it
    Engine::Tween showTween;
    Engine::Tween hideTween;
    Engine::Tween showSeq;
    Engine::Tween idleSeq;
    std::function<void()> onShownCallback;
    std::function<void()> onHiddenCallback;
};

} // namespace Ravelnor::UI
