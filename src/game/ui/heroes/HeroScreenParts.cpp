/*
 * Looks up a leveler's prestige levelers and draws prices: the currency's picture, the position
 * and the strength. The functions keep no state between calls, so PlaceShortPrice has to be given
 * the laid-out positions each time.
 */
#include "game/ui/heroes/HeroScreenParts.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/stats/StatType.h"
#include "game/ui/widgets/WidgetParts.h"

namespace Ravelnor::CurrentGame::HeroScreenParts {

namespace {

/// How far a short price moves right, for one character and for two.
constexpr float OneCharacterShift = 3;
constexpr float TwoCharactersShift = 1.5f;

} // namespace

Leveler* Prestige(const Leveler& leveler, int index) {
    // An index past the end gives null, and so does a negative one, which the cast turns into a
    // very large number.
    return leveler.PrestigeLevelers.size() > static_cast<std::size_t>(index) ? leveler.PrestigeLevelers[index].Get()
                                                                             : nullptr;
}

int PrestigeLevel(const Leveler& leveler, int index) {
    const Leveler* prestige = Prestige(leveler, index);
    return prestige ? prestige->CurrentLevel : 0;
}

void SetCurrencyIcon(const Ref<Image>& icon, const Stat* currency) {
    if (icon && currency && currency->StatType && currency->StatType->Icon)
        icon->Picture = currency->StatType->Icon;
}

void PlaceShortPrice(Label& price, SceneObject* currencyIcon, Vec2 pricePosition, Vec2 currencyIconPosition) {
    const std::size_t characters = WidgetParts::CharacterCount(price.Text());
    // The shift is added to the positions passed in, not to the current ones, so repeated calls do
    // not drift. From x = 10, "7" goes to 13, "42" to 11.5, and "100" stays at 10.
    const Vec2 shift = characters == 1   ? Vec2{OneCharacterShift, 0}
                       : characters == 2 ? Vec2{TwoCharactersShift, 0}
                                         : Vec2{};
    price.Owner().SetLocalPosition(pricePosition + shift);
    if (currencyIcon)
        currencyIcon->SetLocalPosition(currencyIconPosition + shift);
}

void ShowPriceAvailable(Button* button, Label* price, Label* caption, Image* currencyIcon, bool available) {
    // The button is touched just when its state differs; the strengths are set on every call.
    if (button && button->Interactable() != available)
        button->SetInteractable(available);
    const float alpha = available ? 1.0f : DimmedAlpha;
    for (Graphic* graphic :
         {static_cast<Graphic*>(price), static_cast<Graphic*>(caption), static_cast<Graphic*>(currencyIcon)})
        WidgetParts::SetAlpha(graphic, alpha);
}

} // namespace Ravelnor::CurrentGame::HeroScreenParts
