#pragma once

#include "engine/Engine.h"
#include "engine/canvas/Actions.h"
#include "framework/ui/UIAnimationState.h"

#include <functional>
#include <vector>

namespace Ravelnor::UI {

class UIAnimator;

/// Shows or hides a list of animated elements together, and says when all of them have finished. Content sets it up
/// and binds controls to it; no screen drives one.
///
/// A show is complete when every enabled element has reported its show; a hide when every element, enabled or not,
/// has reported its hide. An element that is already where the group asks it to go reports nothing, and counts as
/// done at once.
class UIAnimatorGroup : public Component, public ActionProvider {
public:
    using Shown = Event<>;

    UIAnimationState State = UIAnimationState::Default;

    /// Shared with the screen; the group owns none of them.
    std::optional<std::vector<Ref<UIAnimator>>> Elements;

    Shown OnShown;
    Shown OnHidden;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    /// Called once, when the group has next shown or hidden.
    void OnShownCallback(std::function<void()> callback) { onShownCallback = std::move(callback); }
    void OnHiddenCallback(std::function<void()> callback) { onHiddenCallback = std::move(callback); }

    virtual UIAnimatorGroup& Show();
    virtual Routine ShowWithWaitForCompletion();
    virtual UIAnimatorGroup& Hide();
    virtual Routine HideWithWaitForCompletion();

protected:
    void OnCreated() override;

private:
    bool hasElements(std::string_view operation) const;
    void showElements();
    void hideElements();
    void elementShown();
    void elementHidden();
    void completeShow();
    void completeHide();
    int enabledCount() const;

    std::function<void()> onShownCallback;
    std::function<void()> onHiddenCallback;
    int showIndex = 0;
    int hiddenIndex = 0;
};

} // namespace Ravelnor::UI
