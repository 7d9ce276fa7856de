/*
 * Starts the game scene loading in the background as soon as the title scene starts, and polls its
 * progress into the bar and the label. OnStart fits the title, the version text and the backdrop
 * to the screen's shape before it hands over to the LoadMainLevel routine, which ends by
 * destroying its own object.
 */
#include "game/director/Loading.h"

#include "engine/canvas/Label.h"
#include "engine/core/Format.h"
#include "engine/core/Host.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "framework/utilities/ScreenUtility.h"
#include "game/battle/visuals/UIEnergyBar.h"
#include "game/world/constants/GameConstants.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr std::string_view GameScene = "Scene_1";
constexpr float PollSeconds = 0.05f;
constexpr float FinalPauseSeconds = 0.2f;
constexpr float LeastSeconds = 1;

constexpr float TallScreenTitleScale = 0.9f;
constexpr float TabletTitleScale = 1.2f;
constexpr float TallScreenVersionLift = 10;

} // namespace

Routine Loading::LoadMainLevel() {
    const DateTime began = Time::UtcNow();
    const Ref<SceneLoad> load = Scene::Current().LoadInBackground(GameScene);
    // Holds the loaded scene back until the pauses below are over; otherwise the game could begin
    // before the bar has shown 100%.
    load->AllowActivation = false;
    while (load->Progress < SceneLoad::ReadyProgress) {
        showProgress(ToInt(load->Progress * 100));
        co_await Wait(PollSeconds);
    }

    // The floor of 0 covers a clock set back during the load, which would otherwise lengthen the
    // wait below.
    const auto secondsToReady = static_cast<float>(std::max(Time::UtcNow().SecondsSince(began), 0.0));
    showProgress(100);
    co_await Wait(FinalPauseSeconds);
    // A load that is ready after 0.4 s waits 0.2 s at 100% and then 0.6 s more; one that took a
    // second or longer waits only the 0.2 s.
    if (secondsToReady < LeastSeconds)
        co_await Wait(LeastSeconds - secondsToReady);
    load->AllowActivation = true;
    Owner().Destroy();
}

void Loading::Describe(Fields& fields) {
    fields.Required("backdrop", backdrop).Required("loadingBar", loadingBar).Required("txtTitle", txtTitle);
    fields.Required("txtLoadingNumber", txtLoadingNumber).Required("txtVersionNumber", txtVersionNumber);
}

void Loading::OnStart() {
    fitScreenShape();
    txtLoadingNumber->SetText("0%");
    txtVersionNumber->SetText(Format("version {}", GameConstants::VersionNumber));
    StartRoutine(LoadMainLevel());
}

void Loading::fitScreenShape() {
    using Shape = ScreenUtility::AspectRatio;
    const Shape shape = ScreenUtility::GetAspectRatio();
    if (shape == Shape::Ratio_18_39 || shape == Shape::Ratio_18_37 || shape == Shape::Ratio_9_18) {
        txtTitle->SetLocalScale({TallScreenTitleScale, TallScreenTitleScale});
        SceneObject& version = txtVersionNumber->Owner();
        version.SetPosition(version.Position() + Vec2{0, TallScreenVersionLift});
    } else if (shape == Shape::Ratio_4_3) {
        txtTitle->SetLocalScale({TabletTitleScale, TabletTitleScale});
    }

    // Never shrinks the backdrop: one 1000 wide grows to 1.2 on a screen 1200 wide, and stays at 1
    // on a screen of 800.
    const float toCover = std::max(Screen::Current().Size().X / backdrop->ScreenRect().Width(), 1.0f);
    backdrop->Owner().SetLocalScale({toCover, toCover});
}

void Loading::showProgress(int percent) {
    loadingBar->Change(percent / 100.0, 0, 0, true);
    txtLoadingNumber->SetText(Format("{}%", percent));
}

} // namespace Ravelnor::CurrentGame
