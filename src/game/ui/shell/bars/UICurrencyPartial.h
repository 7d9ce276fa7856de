#pragma once

#include "framework/ui/UIPartialView.h"
#include "game/Rules.h"

namespace Ravelnor::Engine {
class Image;
class Label;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

/// One currency as an icon and its amount in the short form. It rewrites itself and pulses its icon on every change of
/// its currency while its view is visible, so income is seen as it arrives; the loot flies to its icon.
class UICurrencyPartial : public UI::UIPartialView {
public:
    /// Its picture comes from the currency's stat type at Initialize.
    Ref<Image> Icon;
    /// Bound before Initialize, which subscribes to it for the life of the scene.
    Ref<GameSystems::Stat> Stat;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Refresh() override;

private:
    void statChanged(GameSystems::Stat& stat, double oldValue, double newValue);

    Ref<Label> txtAmount;
};

} // namespace Ravelnor::CurrentGame
