#include "game/director/TutorialHand.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/utilities/PlatformUtility.h"
#include "game/director/screens/DirectorScreens.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr float StrokeSeconds = 0.4f;
constexpr int Bobs = 1000;

struct Stroke {
    Vec2 Target; // from the spot
    Vec2 Start;  // from the target
};

Stroke strokeFor(HandSpot spot) {
    constexpr Vec2 OnButton{18, -20};
    switch (spot) {
    case HandSpot::TopHeroIcon: return {OnButton, {100, -20}};
    case HandSpot::RankButton: return {OnButton, {100, 40}};
    case HandSpot::PortalButton:
        return {PlatformUtility::GetPlatform() == GamePlatform::Brastovane ? OnButton : Vec2{100, 0}, {50, 40}};
    default: return {{0, -50}, {-50, -100}};
    }
}

} // namespace

void TutorialHand::Show(HandSpot newSpot) {
    Hide();
    if (newSpot == HandSpot::None || !Image)
        return;
    spot = newSpot;

    const Stroke stroke = strokeFor(spot);
    const Vec2 target = DirectorScreens::Current().PositionOf(spot) + stroke.Target;
    const Vec2 start = target + stroke.Start;
    Image->SetActive(true);
    Image->SetPosition(start);
    handSequence = Tweens::Sequence(*Image)
                       .Append(Tweens::Move(*Image, target, StrokeSeconds))
                       .Append(Tweens::Move(*Image, start, StrokeSeconds))
                       .SetLoops(Bobs)
                       .SetRealTime();
}

void TutorialHand::Hide() {
    if (!IsShowing())
        return;
    handSequence.Kill();
    Image->SetActive(false);
    spot = HandSpot::None;
}

} // namespace Ravelnor::CurrentGame
