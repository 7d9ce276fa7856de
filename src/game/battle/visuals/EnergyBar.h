#pragma once

#include "engine/tween/Tween.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// What the bar over a unit and the bar on a screen have in common: a background and a fill whose width shows a
/// fraction. An animated change shows the bar for a while; a change without animation is made out of sight.
template <class Base, class Picture>
class EnergyBar : public Base {
public:
    Ref<Picture> Bar;
    Ref<Picture> Fill;
    bool IsVisible = false; ///< as authored, it is applied when the bar is created
    Vec2 DefaultScale;

    void Describe(Fields& fields) override;

    double FillPercentage() const { return fillPercentage; }

    void Show(bool show);

    /// A fraction above 1 is shown as 1, and the one already shown changes nothing. A hide delay of 0 keeps the bar up.
    void Change(double newFillPercentage, float fillTime, float hideDelay, bool animate);

    /// A short bump sideways, with a blue fill.
    void Resist(float hideDelay);

protected:
    void OnCreated() override;
    void OnDeactivated() override;
    virtual void fillChanged() {}

private:
    Routine hideLater(float delay);
    Routine resist(float hideDelay);
    void endResist();

    double fillPercentage = 0;
    Color defaultFillColor;
    Vec2 defaultPosition;
    bool isDueToHide = false;
    Tween changeTweener;
    Tween resistTweener;
    RoutineHandle changeRoutine;
    RoutineHandle resistRoutine;
};

} // namespace Ravelnor::CurrentGame
