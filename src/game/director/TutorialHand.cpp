#include "game/director/TutorialHand.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/director/screens/DirectorScreens.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr float StrokeSeconds = 0.4f;
constexpr int Bobs = 1000;

// In the canvas's own units, so that the hand keeps its size and place beside a button on every screen. The hand's
// picture sits 18 right of and 20 under the point that its finger touches, so a target of that offset from a
// button's middle puts the fingertip on it.
struct Stroke {
    Vec2 Target; // from the spot
    Vec2 Start;  // from the target
};

Stroke strokeFor(HandSpot spot) {
    constexpr Vec2 OnButton{18, -20};
    switch (spot) {
    case HandSpot::TopHeroIcon: return {OnButton, {100, -20}};
    case HandSpot::RankButton: return {OnButton, {100, 40}};
    // On every edition: a hand 100 to the right of the Portal button would point at the Quests button beside it.
    case HandSpot::PortalButton: return {OnButton, {50, 40}};
    default: return {{0, -50}, {-50, -100}};
    }
}

// Screen pixels to one unit of the canvas that the hand is drawn on.
float unitOf(const SceneObject& hand) {
    const SceneObject* parent = hand.Parent();
    return parent ? parent->Scale().X : 1.0f;
}

} // namespace

void TutorialHand::Show(HandSpot newSpot) {
    Hide();
    if (newSpot == HandSpot::None || !Image)
        return;
    spot = newSpot;

    const Stroke stroke = strokeFor(spot);
    const float unit = unitOf(*Image);
    const Vec2 target = DirectorScreens::Current().PositionOf(spot) + stroke.Target * unit;
    const Vec2 start = target + stroke.Start * unit;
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
