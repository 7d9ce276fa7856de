#pragma once

#include "engine/tween/Ease.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// How a sprite or a screen image comes into view or leaves it: by scale, by fade, with a move, or several at once.
struct RenderInfo {
    bool Scale = false;
    bool Fade = false;
    bool Move = false;
    bool MoveLocalPosition = false; ///< screen images only
    float FadeStartingAlpha = 0;    ///< what a shown one fades in to
    float ScaleDuration = 0;
    float ScaleDelay = 0;
    float FadeDuration = 0;
    float FadeDelay = 0;
    Ease ScaleEase = Ease::Linear;
    Ease FadeEase = Ease::Linear;
    Ease MoveEase = Ease::Linear;
    Vec2 TransformScale;    ///< given to a shown one, unless zero
    Vec2 TransformPosition; ///< likewise, in the world
    Vec2 MoveTo;
    float MoveDuration = 0;
};

} // namespace Ravelnor::CurrentGame
