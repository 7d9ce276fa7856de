/*
 * Plays a mock fight in which each Strike writes a status line, pulses a row, animates both
 * figures, floats a damage text and moves the health bar. The number of strikes so far is the
 * state behind the status line and the bar. The motion toggle works apart from this and stops or
 * restarts time through its scale.
 */
#include "showcase/Sparring.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/WorldLabel.h"
#include "engine/tween/Tweens.h"

namespace Ravelnor {

namespace {

constexpr int DamagePerRow = 125;
constexpr int StrikesToWin = 5;
constexpr int Forever = 100'000;

// The queued Idle loop takes over when the single play ends, so the figure does not stay in its
// last pose.
void playOnce(SkeletonAnimation& figure, std::string_view animation) {
    figure.SetAnimation(animation, false);
    figure.AddAnimation("Idle", true);
}

void pulse(SceneObject& object) {
    // Ends what still runs on the object, so that two pulses do not pull at its scale at once.
    Tweens::Kill(object, true);
    Tweens::Sequence(object).Append(Tweens::Scale(object, 0.9f, 0.12f)).Append(Tweens::Scale(object, 1, 0.12f));
}

} // namespace

void Sparring::Strike(int row) {
    ++strikes;
    status->SetText(Format("Strike {}: <b><#FFD797>blow {}</color></b>", strikes, row));
    // Rows are counted from 1, the list from 0.
    pulse(*At(rows, row - 1));
    playOnce(*hero, "AttackSlash");
    playOnce(*foe, "TakeDamage");
    floatText(Format("{}\ncritical!", row * DamagePerRow));
    // The second strike aims at 1 - 2/5 = 0.6. The fifth leaves no remainder and fills the bar
    // again, so its lowest target is 0.2.
    Tweens::Value(*health, health->FillAmount, 1 - static_cast<float>(strikes % StrikesToWin) / StrikesToWin, 0.2f);
}

void Sparring::OfferActions(Actions& actions) {
    actions("Strike", *this, &Sparring::Strike);
}

void Sparring::Describe(Fields& fields) {
    fields.Required("hero", hero).Required("foe", foe).Required("coin", coin).Required("floatingText", floatingText);
    fields.Required("status", status).Required("health", health).Required("motion", motion).Required("rows", rows);
}

void Sparring::OnStart() {
    motion->OnValueChanged.Add(*this, &Sparring::setMoving);
    // The jump ends where it began, so each loop starts from the same place.
    Tweens::Jump(*coin, coin->Position(), 0.5f, 1, 0.8f).SetLoops(Forever);
}

void Sparring::floatText(const std::string& text) {
    WorldLabel& label = Clone(*floatingText, floatingText->Owner().Parent());
    SceneObject& object = label.Owner();
    label.SetText(text);
    object.SetActive(true);
    // The rise takes 0.85 seconds and the fade 1, so the copy has stopped moving when the end of
    // the fade destroys it.
    Tweens::MoveLocalY(object, object.LocalPosition().Y + 0.4f, 0.85f);
    Tweens::Fade(label, 0, 1).SetEase(Ease::InQuad).OnComplete(object, [&object] { object.Destroy(); });
}

void Sparring::setMoving(bool moving) {
    Time::SetScale(moving ? 1 : 0);
    status->SetText(moving ? "Time runs" : "Time stands still");
}

} // namespace Ravelnor
