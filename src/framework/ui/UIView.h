#pragma once

#include "engine/Engine.h"
#include "engine/canvas/Actions.h"

#include <optional>
#include <vector>

namespace Ravelnor::UI {

class UIAnimator;
class UIPartialView;

/// A screen of the game: a main view, an overlay, a dialog, a bar. It is initialised once by the hub, shown and hidden
/// through its animator, whose state alone says whether it is visible, and refreshed by every show. Event handlers
/// refresh it only while it is visible, or ask for one delayed refresh to gather a burst of events.
///
/// It finds its parts among its descendants, initialises each once and refreshes them with itself, unless the screen
/// refreshes them in its own Refresh.
class UIView : public Component, public ActionProvider {
public:
    /// What shows and hides it. Required.
    Ref<UIAnimator> UiAnimator;

    /// A strip that stays on screen beside the other views, such as the currency bar (`bar` in content). A check of the
    /// screen in front passes over it.
    bool IsBar = false;

    /// While one delayed refresh is pending.
    bool RefreshScheduled = false;

    /// Each time its animator has finished showing it.
    Event<UIView&> OnShown;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    /// Shown, Showing or Idling.
    bool IsVisible() const;
    bool IsInitialized() const { return isInitialized; }

    /// The parts as last collected; none until they are.
    const std::optional<std::vector<Ref<UIPartialView>>>& PartialViews() const { return partialViews; }

    /// Starts the show and refreshes, even when the animator has nothing to show.
    virtual void Show();

    /// 0 stands for the animator's authored delay.
    virtual void Hide(float hideDelay);

    /// Collects the parts again: those on active objects at and below this one, in the order of the tree.
    virtual void RefreshPartials();

    /// Initialises any part that is not yet, and refreshes every part.
    virtual void Refresh();
    virtual void RefreshIfVisible();

    /// One refresh after this many seconds of game time, if it is visible then. Asking again while one is pending
    /// changes nothing, and a hidden view asks for none.
    virtual void RefreshInSeconds(float seconds);

    /// Once: collects and initialises the parts and passes on the animator's OnShown. Screens prepare their own data
    /// first and then call this.
    virtual void Initialize();

protected:
    void OnDeactivated() override;

private:
    void collectPartials();
    void animatorShown();
    Routine refreshLater(float seconds);

    bool isInitialized = false;
    std::optional<std::vector<Ref<UIPartialView>>> partialViews;
    RoutineHandle delayedRefresh;
};

} // namespace Ravelnor::UI
