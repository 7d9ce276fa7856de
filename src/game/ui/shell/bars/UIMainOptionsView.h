#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::Engine {
class Button;
}

namespace Ravelnor::CurrentGame {

/// The row of six buttons that switch between the main views. Its buttons are declared in an order that is neither the
/// one on screen nor that of the views' numbers, so a view finds its button by ButtonFor, never by position.
class UIMainOptionsView : public UI::UIView {
public:
    Ref<Button> BtnHeroes;
    Ref<Button> BtnUpgrades;
    Ref<Button> BtnGear;
    Ref<Button> BtnQuests;
    Ref<Button> BtnPortal;
    Ref<Button> BtnStore;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    /// The button of a main view; none outside 1 to 6.
    Button* ButtonFor(int view) const;
    /// All six, in the order that the screen shows them.
    std::vector<Ref<Button>> ButtonsOnScreen() const;

    void btnClick(int view);
};

} // namespace Ravelnor::CurrentGame
