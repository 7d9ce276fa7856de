#pragma once

namespace Ravelnor::Engine {
class AudioClip;
class Button;
} // namespace Ravelnor::Engine

// How the bars and dialogs answer a press, so that every button of the shell feels the same.

namespace Ravelnor::CurrentGame::ClickFeedback {

/// The press animation on the button, which returns to the scale it has now. A button that the scene leaves out is
/// skipped.
void Animate(Engine::Button* button);

/// The press animation, then the clip.
void Play(Engine::Button* button, const Engine::AudioClip* clip);

/// The press animation, then the ordinary button click.
void Play(Engine::Button* button);

} // namespace Ravelnor::CurrentGame::ClickFeedback
