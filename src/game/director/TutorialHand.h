#pragma once

#include "engine/tween/Tween.h"
#include "game/Rules.h"
#include "game/director/screens/HandSpot.h"

namespace Ravelnor::CurrentGame {

/// The hand that bobs beside a button after the player's first resets, until they press something.
class TutorialHand {
public:
    Ref<SceneObject> Image; ///< active only while the hand is shown

    void Show(HandSpot newSpot);
    void Hide();
    bool IsShowing() const { return spot != HandSpot::None; }
    HandSpot Spot() const { return spot; }

private:
    HandSpot spot = HandSpot::None;
    Tween handSequence;
};

} // namespace Ravelnor::CurrentGame
