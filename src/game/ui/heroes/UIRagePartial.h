#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIPartialView.h"
#include "game/Rules.h"

namespace Ravelnor::Engine {
class Image;
class Label;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

class UIEnergyBar;
class WorldEnergyBar;

/// One hero's button on the rage bar during battles: the hero's face, small bars of HP and rage, and a "+" or "-" mark
/// for each timed effect on the hero. At full rage the bar and the face's background turn orange and the button
/// wiggles, and a tap then fires the hero's rage ability. The hub holds the wiggle still between battles.
///
/// The rage bar binds and unbinds its hero; the button keeps a reference only. The wiggle is keyed by the button's
/// object name, so the buttons of one bar need names of their own.
class UIRagePartial : public UI::UIPartialView, public PointerClickHandler {
public:
    static constexpr float WiggleColorSeconds = 0.2f;
    static constexpr float WiggleStepSeconds = 0.1f;
    static constexpr float WiggleStopSeconds = 1.0f;
    static constexpr float BarChangeSeconds = 0.1f;
    static constexpr float DeadFaceAlpha = 0.3f;

    // The template's parts
    Ref<Image> Container;
    Ref<Image> IconContainer;
    Ref<Image> Icon;
    Ref<UIEnergyBar> EnergyBarHP;
    Ref<UIEnergyBar> EnergyBarRage;
    Ref<Image> BuffContainer;
    std::vector<Ref<Label>> BuffIcons;

    void Describe(Fields& fields) override;

    /// Null while the button is empty.
    const Ref<GameSystems::Leveler>& Leveler() const { return leveler; }
    bool IsWiggling() const { return isWiggling; }
    bool IsWigglePaused() const { return isWigglePaused; }

    void Initialize() override;
    void Refresh() override;

    void SetLeveler(GameSystems::Leveler& hero);
    /// Leaves the face, bars and marks as they are; the rage bar hides the button.
    void RemoveLeveler();

    void PauseWiggle(bool pause);

    /// Only at full rage, for a living hero, while a battle runs.
    void UseRageAbility();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void wiggle(bool wiggle);
    void refreshBuffs(GameSystems::Leveler& hero, bool added);
    void onStatChanged(Stat& stat, double oldValue, double newValue);
    void onFillChanged(WorldEnergyBar& bar, double newFillPercentage);
    void subscribeToBars(bool subscribe);

    Ref<GameSystems::Leveler> leveler;
    /// What SetLeveler subscribed to, so that RemoveLeveler lets go of exactly that.
    Ref<WorldEnergyBar> watchedHPBar;
    Ref<Stat> watchedRage;
    bool isWiggling = false;
    bool isWigglePaused = true;
    Color defaultColorIconContainer;
    Vec2 defaultScale;
    int maxBuffsCanShow = 0;
    Tween colorTween;
};

} // namespace Ravelnor::CurrentGame
