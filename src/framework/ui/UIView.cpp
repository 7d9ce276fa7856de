/*
 * Drives a screen through its animator and its parts: Initialize prepares the parts once, Show
 * starts the animator and then refreshes, and Refresh goes through the parts in order. Visibility
 * is read from the animator's state, so the view keeps no flag of its own for it. The list of
 * parts is shared by these methods and is collected when one of them first needs it.
 */
#include "framework/ui/UIView.h"

#include "engine/scene/Fields.h"
#include "framework/ui/UIAnimator.h"
#include "framework/ui/UIPartialView.h"

namespace Ravelnor::UI {

void UIView::Describe(Fields& fields) {
    fields.Required("uiAnimator", UiAnimator)("partialViews", partialViews)("bar", IsBar);
}

void UIView::OfferActions(Actions& actions) {
    actions("Show", *this, &UIView::Show)("Hide", *this, &UIView::Hide)("Refresh", *this, &UIView::Refresh);
}

bool UIView::IsVisible() const {
    const UIAnimationState state = UiAnimator->State;
    return state == UIAnimationState::Shown || state == UIAnimationState::Showing || state == UIAnimationState::Idling;
}

void UIView::Initialize() {
    if (isInitialized)
        return;
    // Set before the parts run, so a part that leads back here finds the work taken and returns at
    // once.
    isInitialized = true;
    if (!partialViews)
        collectPartials();
    // A copy, because a part's Initialize may lead to RefreshPartials, which replaces the list
    // being walked.
    const std::vector<Ref<UIPartialView>> parts = *partialViews;
    // A part whose own object is switched off is passed over here; the first Refresh that meets it
    // initialises it.
    for (const Ref<UIPartialView>& part : parts)
        if (part && !part->IsInitialized && part->Owner().IsActiveSelf())
            part->Initialize();
    UiAnimator->OnShown.Add(*this, &UIView::animatorShown);
}

void UIView::animatorShown() {
    OnShown.Raise(*this);
}

void UIView::collectPartials() {
    partialViews = Owner().GetAllInChildren<UIPartialView>(Search::ActiveOnly);
}

void UIView::Show() {
    UiAnimator->Show();
    Refresh();
}

void UIView::Hide(float hideDelay) {
    UiAnimator->Hide(hideDelay);
}

void UIView::RefreshPartials() {
    collectPartials();
}

void UIView::Refresh() {
    // An empty list is searched again at every refresh, while a filled one is kept until
    // RefreshPartials.
    if (!partialViews || partialViews->empty())
        collectPartials();
    // A part's refresh may collect the parts again.
    const std::vector<Ref<UIPartialView>> parts = *partialViews;
    for (const Ref<UIPartialView>& part : parts) {
        if (!part)
            continue;
        if (!part->IsInitialized)
            part->Initialize();
        part->Refresh();
    }
}

void UIView::RefreshIfVisible() {
    if (IsVisible())
        Refresh();
}

void UIView::RefreshInSeconds(float seconds) {
    if (RefreshScheduled || !IsVisible())
        return;
    RefreshScheduled = true;
    delayedRefresh = StartRoutine(refreshLater(seconds));
    // On an inactive object the routine ends before its wait; nothing is pending then.
    if (!delayedRefresh.IsRunning())
        RefreshScheduled = false;
}

Routine UIView::refreshLater(float seconds) {
    co_await Wait(seconds);
    // Cleared before the refresh, so that the refresh itself can ask for another delayed one.
    RefreshScheduled = false;
    RefreshIfVisible();
}

void UIView::OnDeactivated() {
    // Switching the object off ends the waiting routine.
    RefreshScheduled = false;
}

} // namespace Ravelnor::UI
