#pragma once

#include "engine/Engine.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Graphic.h"
#include "framework/ui/UIAnimator.h"
#include "framework/utilities/AudioManager.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::Engine {
class Image;
class Label;
} // namespace Ravelnor::Engine

// Small aids that the hero screens share.

namespace Ravelnor::CurrentGame::HeroScreenParts {

/// A hero's evolution stars and its rank are its first and second prestige levelers.
constexpr int StarLeveler = 0;
constexpr int RankLeveler = 1;

/// What cannot be bought now.
constexpr float DimmedAlpha = 0.5f;

/// The caption of a button whose hero can go no higher.
constexpr const char* MaxedLabel = "maxed";

/// One of a leveler's prestige levelers; null for a leveler that lacks it.
Leveler* Prestige(const Leveler& leveler, int index);

/// The level of a leveler's prestige leveler, 0 for one that lacks it: a hero's stars or rank, an item's stars.
int PrestigeLevel(const Leveler& leveler, int index);

/// A pressed button pulses; a part that the screen leaves out is skipped.
inline void Pulse(const Ref<Button>& button) {
    if (button)
        UI::UIAnimator::ClickButton(button->Owner(), UI::UIEase::ButtonClick1, {});
}

inline void PlayClick() {
    AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.ButtonClick);
}

/// What a button handler does before it acts.
inline void Press(const Ref<Button>& button) {
    Pulse(button);
    PlayClick();
}

/// Keeps the colour and changes only its strength.
template <class T>
void SetAlpha(const Ref<T>& graphic, float alpha) {
    if (graphic)
        graphic->Tint.A = alpha;
}

template <class T>
void SetInteractable(const Ref<T>& button, bool interactable) {
    if (button)
        button->SetInteractable(interactable);
}

/// A price icon shows its currency; one of no known currency keeps what it showed.
void SetCurrencyIcon(const Ref<Image>& icon, const Stat* currency);

/// A price of one or two characters, and its currency icon with it, sits a little to the right of where it was laid
/// out, so that it stays centred on its button.
void PlaceShortPrice(Label& price, SceneObject* currencyIcon, Vec2 pricePosition, Vec2 currencyIconPosition);

/// A priced button takes taps exactly when the player can pay; its price, caption and icon show it in their strength.
/// The caption and the icon may be absent.
void ShowPriceAvailable(Button* button, Label* price, Label* caption, Image* currencyIcon, bool available);

} // namespace Ravelnor::CurrentGame::HeroScreenParts
