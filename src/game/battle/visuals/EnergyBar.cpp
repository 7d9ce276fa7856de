/*
 * Shows a fraction as the X scale of a fill, and can hide the bar again after a delay. Change and
 * Resist each keep a tween and a routine, and stop their own earlier ones before they start new
 * ones. Change also ends a running Resist, so that the bump and its timed hide do not run on into
 * the new change. A pending hide is flagged in isDueToHide until hideLater carries it out, or
 * OnDeactivated does so in its place.
 */
#include "game/battle/visuals/EnergyBar.h"

#include "engine/canvas/Image.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/gamesystems/looks/UnitBar.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr float BumpDistance = 0.08f;
constexpr float BumpSeconds = 0.04f;
constexpr Color ResistColor{0, 0, 1, 1};

} // namespace

template <class Base, class Picture>
void EnergyBar<Base, Picture>::Describe(Fields& fields) {
    fields.Required("bar", Bar).Required("fill", Fill);
    fields("fillPercentage", fillPercentage)("isVisible", IsVisible)("defaultPosition", defaultPosition);
}

template <class Base, class Picture>
void EnergyBar<Base, Picture>::OnCreated() {
    defaultFillColor = Fill->Tint;
    DefaultScale = this->Owner().LocalScale();
    Show(IsVisible);
}

template <class Base, class Picture>
void EnergyBar<Base, Picture>::OnDeactivated() {
    // The routine that would have hidden it has just ended, and the bar must not come back still showing.
    if (std::exchange(isDueToHide, false))
        Show(false);
}

template <class Base, class Picture>
void EnergyBar<Base, Picture>::Show(bool show) {
    Bar->Enabled = Fill->Enabled = IsVisible = show;
}

template <class Base, class Picture>
void EnergyBar<Base, Picture>::Change(double newFillPercentage, float fillTime, float hideDelay, bool animate) {
    const double fraction = std::min(1.0, newFillPercentage);
    // The comparison comes after the cap: on a full bar, 1.3 becomes 1 and returns here, without
    // showing the bar or restarting its hide delay.
    if (fraction == fillPercentage)
        return;
    // The earlier hide must not run on, or it would cut short the showing of this change.
    changeRoutine.Stop();
    changeTweener.Kill(true);
    endResist();

    fillPercentage = fraction;
    isDueToHide = animate && hideDelay > 0;
    Show(animate);
    SceneObject& fill = Fill->Owner();
    if (animate) {
        Fill->Tint = defaultFillColor;
        changeTweener = Tweens::ScaleX(fill, static_cast<float>(fraction), fillTime);
    } else {
        fill.SetLocalScale({static_cast<float>(fraction), fill.LocalScale().Y});
    }
    if (isDueToHide)
        changeRoutine = this->StartRoutine(hideLater(hideDelay));
    fillChanged();
}

template <class Base, class Picture>
void EnergyBar<Base, Picture>::Resist(float hideDelay) {
    endResist();
    resistRoutine = this->StartRoutine(resist(hideDelay));
}

template <class Base, class Picture>
Routine EnergyBar<Base, Picture>::hideLater(float delay) {
    co_await Wait(delay);
    isDueToHide = false;
    Show(false);
}

template <class Base, class Picture>
Routine EnergyBar<Base, Picture>::resist(float hideDelay) {
    SceneObject& bar = this->Owner();
    // Both moves aim at places worked out from defaultPosition, not from where the bar stands, so
    // repeated bumps cannot add up to a drift.
    resistTweener = Tweens::Sequence(bar)
                        .Append(Tweens::MoveLocalX(bar, defaultPosition.X + BumpDistance, BumpSeconds))
                        .Append(Tweens::MoveLocalX(bar, defaultPosition.X, BumpSeconds));
    Fill->Tint = ResistColor;
    Show(true);
    if (hideDelay > 0)
        co_await hideLater(hideDelay);
    Fill->Tint = defaultFillColor;
}

template <class Base, class Picture>
void EnergyBar<Base, Picture>::endResist() {
    resistTweener.Kill(true);
    resistRoutine.Stop();
}

// The method bodies are in this source file, so a further pairing of base and picture needs its
// own line here to link.
template class EnergyBar<UnitBar, SpriteRenderer>;
template class EnergyBar<Component, Image>;

} // namespace Ravelnor::CurrentGame
