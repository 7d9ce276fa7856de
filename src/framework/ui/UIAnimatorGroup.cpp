/*
 * Passes one show or hide on to the listed elements and counts their reports until the whole group
 * is done. OnCreated subscribes to the elements' events; each report raises a counter, and the one
 * that reaches the target completes the transition. An element can report while it is still being
 * asked, so the counter is zeroed and State set before the loop over the elements starts.
 */
#include "framework/ui/UIAnimatorGroup.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "framework/ui/UIAnimator.h"

#include <string>

namespace Ravelnor::UI {

namespace {

constexpr std::string_view CreationStep = "OnCreated";

} // namespace

void UIAnimatorGroup::Describe(Fields& fields) {
    fields("state", State)("elements", Elements);
}

void UIAnimatorGroup::OfferActions(Actions& actions) {
    actions("Show", *this, &UIAnimatorGroup::Show)("Hide", *this, &UIAnimatorGroup::Hide);
}

bool UIAnimatorGroup::hasElements(std::string_view operation) const {
    if (Elements)
        return true;
    Log::LogMessage("Warning: '" + Owner().Name + "' UIAnimatorGroup." + std::string(operation) +
                    "(): Animators is null");
    return false;
}

void UIAnimatorGroup::OnCreated() {
    if (!hasElements(CreationStep))
        return;
    for (const Ref<UIAnimator>& element : *Elements)
        if (element)
            element->OnShown.Add(*this, &UIAnimatorGroup::elementShown);
    for (const Ref<UIAnimator>& element : *Elements)
        if (element)
            element->OnHidden.Add(*this, &UIAnimatorGroup::elementHidden);
    if (State == UIAnimationState::Hidden)
        Owner().SetActive(false);
}

UIAnimatorGroup& UIAnimatorGroup::Show() {
    if (!hasElements("Show"))
        return *this;
    if (State == UIAnimationState::Shown || State == UIAnimationState::Showing)
        return *this;
    showIndex = 0;
    State = UIAnimationState::Showing;
    Owner().SetActive(true);
    showElements();
    return *this;
}

UIAnimatorGroup& UIAnimatorGroup::Hide() {
    if (!hasElements("Hide"))
        return *this;
    if (State == UIAnimationState::Hidden || State == UIAnimationState::Hiding)
        return *this;
    hiddenIndex = 0;
    State = UIAnimationState::Hiding;
    hideElements();
    return *this;
}

Routine UIAnimatorGroup::ShowWithWaitForCompletion() {
    if (!hasElements("ShowWithWaitForCompletion") || State == UIAnimationState::Showing)
        co_return;
    State = UIAnimationState::Showing;
    showIndex = 0;
    showElements();
    // Checked once per frame; any change of State ends the wait, so a Hide that takes over
    // releases it too.
    while (State == UIAnimationState::Showing)
        co_await WaitForEndOfFrame();
}

Routine UIAnimatorGroup::HideWithWaitForCompletion() {
    if (!hasElements("HideWithWaitForCompletion") || State == UIAnimationState::Hiding)
        co_return;
    State = UIAnimationState::Hiding;
    hiddenIndex = 0;
    hideElements();
    while (State == UIAnimationState::Hiding)
        co_await WaitForEndOfFrame();
}

// An element that is already shown ignores the show and reports nothing; it counts as shown at once, or the group
// would wait for it for ever.
void UIAnimatorGroup::showElements() {
    // Iterates over a copy, since a report inside the loop can complete the group and run handlers
    // that touch the list.
    const std::vector<Ref<UIAnimator>> elements = *Elements;
    for (const Ref<UIAnimator>& element : elements) {
        if (!element)
            continue;
        // Read before the call, because Show can change the element's state.
        const bool alreadyShown = element->ElementEnabled && element->State == UIAnimationState::Shown;
        element->Show();
        if (alreadyShown)
            elementShown();
    }
    // With no enabled element nothing reports, and 0 == 0 completes the show here. If the last
    // report has completed it already, State is Shown and the events are not raised twice.
    if (State == UIAnimationState::Showing && showIndex == enabledCount())
        completeShow();
}

// Likewise for a hide that reports nothing: an element already hidden, or one settled at once because its object
// was off.
void UIAnimatorGroup::hideElements() {
    const std::vector<Ref<UIAnimator>> elements = *Elements;
    for (const Ref<UIAnimator>& element : elements) {
        if (!element)
            continue;
        const int reported = hiddenIndex;
        element->Hide(0);
        // An unchanged counter means that Hide reported nothing. The State test is needed as well:
        // with a single element, its own report completes the group and resets hiddenIndex to 0,
        // which equals reported again.
        if (State == UIAnimationState::Hiding && element->State == UIAnimationState::Hidden && hiddenIndex == reported)
            elementHidden();
    }
    if (State == UIAnimationState::Hiding && hiddenIndex == Count(*Elements))
        completeHide();
}

int UIAnimatorGroup::enabledCount() const {
    int count = 0;
    for (const Ref<UIAnimator>& element : *Elements)
        count += element && element->ElementEnabled ? 1 : 0;
    return count;
}

void UIAnimatorGroup::elementShown() {
    if (++showIndex == enabledCount())
        completeShow();
}

void UIAnimatorGroup::completeShow() {
    State = UIAnimationState::Shown;
    showIndex = 0;
    OnShown.Raise();
    // The member is emptied before the call, so a callback that registers a new one does not lose
    // it.
    if (onShownCallback)
        std::exchange(onShownCallback, nullptr)();
}

void UIAnimatorGroup::elementHidden() {
    if (++hiddenIndex == Count(*Elements))
        completeHide();
}

void UIAnimatorGroup::completeHide() {
    State = UIAnimationState::Hidden;
    hiddenIndex = 0;
    // Switched off before the event is raised, so a handler that calls Show leaves the group's
    // object on.
    Owner().SetActive(false);
    OnHidden.Raise();
    if (onHiddenCallback)
        std::exchange(onHiddenCallback, nullptr)();
}

} // namespace Ravelnor::UI
