#pragma once

#include "engine/Engine.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Graphic.h"
#include "framework/ui/UIAnimator.h"
#include "framework/utilities/AudioManager.h"
#include "game/world/ConstantsManager.h"

// Small aids that the hero screens share.

namespace Ravelnor::CurrentGame::HeroScreenParts {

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

} // namespace Ravelnor::CurrentGame::HeroScreenParts
