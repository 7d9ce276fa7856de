/*
 * Animates a pressed button and, in the Play forms, sounds a clip, which is the ordinary click
 * unless the caller names one.
 */
#include "game/ui/shell/dialogs/ClickFeedback.h"

#include "engine/canvas/Button.h"
#include "framework/ui/UIAnimator.h"
#include "framework/utilities/AudioManager.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame::ClickFeedback {

void Animate(Engine::Button* button) {
    if (button)
        UI::UIAnimator::ClickButton(button->Owner(), UI::UIEase::ButtonClick1, {});
}

void Play(Engine::Button* button, const Engine::AudioClip* clip) {
    // A null button loses only its animation; the clip is played all the same.
    Animate(button);
    Utilities::AudioManager::Instance()->PlayClip(clip);
}

void Play(Engine::Button* button) {
    Play(button, ConstantsManager::Instance()->Audio.ButtonClick);
}

} // namespace Ravelnor::CurrentGame::ClickFeedback
