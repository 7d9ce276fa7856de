/*
 * Keeps a clock that runs at game time multiplied by Speed, and at each update while playing gives
 * a sprite renderer the flip-book's frame for that time.
 */
#include "engine/graphics/FrameAnimator.h"

#include "engine/core/Time.h"
#include "engine/graphics/FlipBook.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::Engine {

float FrameAnimator::ClipLength() const {
    return Clip ? Clip->Length() : 0;
}

void FrameAnimator::Restart() {
    time = 0;
    isPlaying = true;
    // Puts the first frame up at once instead of leaving the old picture until the next update.
    show();
}

void FrameAnimator::Describe(Fields& fields) {
    fields("clip", Clip)("speed", Speed)("target", Target);
}

void FrameAnimator::Check(ContentCheck& check) const {
    if (!renderer())
        check.Fail("target", "there is no SpriteRenderer to play on");
}

void FrameAnimator::OnUpdate() {
    if (!isPlaying)
        return;
    // The clock runs on past the end of a clip that does not loop; FrameAt then holds the last
    // frame.
    time += Time::Delta() * Speed;
    show();
}

SpriteRenderer* FrameAnimator::renderer() const {
    return Target ? Target.Get() : Owner().Get<SpriteRenderer>();
}

void FrameAnimator::show() const {
    // Without a clip or a renderer nothing is touched, so the picture shown before stays.
    if (SpriteRenderer* shown = Clip ? renderer() : nullptr)
        shown->Picture = &Clip->FrameAt(time);
}

} // namespace Ravelnor::Engine
