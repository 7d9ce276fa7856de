#pragma once

#include "engine/scene/Component.h"

namespace Ravelnor::Engine {

class FlipBook;
class SpriteRenderer;

/// Plays a flip-book on a sprite renderer, in game time, from the beginning each time its object is activated.
class FrameAnimator : public Component {
public:
    const FlipBook* Clip = nullptr;
    float Speed = 1;
    Ref<SpriteRenderer> Target; ///< the one on the same object, unless set

    FrameAnimator() { EnableUpdates(); }

    /// Of one pass at a speed of 1, in seconds; 0 without a clip.
    float ClipLength() const;

    /// Plays from the first frame.
    void Restart();

    /// Stays on the frame that it shows, until it is restarted or activated again.
    void Stop() { isPlaying = false; }

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) const override;

protected:
    void OnActivated() override { Restart(); }
    void OnUpdate() override;

private:
    SpriteRenderer* renderer() const;
    void show() const;

    double time = 0;
    bool isPlaying = false;
};

} // namespace Ravelnor::Engine
