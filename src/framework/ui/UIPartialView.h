#pragma once

#include "engine/Engine.h"

namespace Ravelnor::UI {

class UIView;

/// A reusable part of a screen: a list row, an icon, a counter, a label. It has no animator and no visibility of its
/// own; it is visible while its view is. Its view initialises it once and refreshes it with itself.
class UIPartialView : public Component {
public:
    /// The view that it belongs to. Authored on parts placed in a screen, set by the code that clones rows and icons.
    Ref<UIView> View;

    bool IsInitialized = false;
    bool RefreshScheduled = false;

    void Describe(Fields& fields) override;

    /// Whether its view is visible; false while it has none.
    bool IsVisible() const;

    /// Once. An override calls this first and then binds its data.
    virtual void Initialize();

    virtual void Refresh() {}
    virtual void RefreshIfVisible();

    /// One refresh after this many seconds of real time, unscaled by the game speed, if its view is visible then.
    virtual void RefreshInSeconds(float seconds);

protected:
    void OnDeactivated() override;

private:
    Routine refreshLater(float seconds);
};

} // namespace Ravelnor::UI
