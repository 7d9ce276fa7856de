#include "game/director/Loading.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr std::string_view GameScene = "Scene_1";
constexpr const char* VersionText = "version 1.47";
constexpr float PollSeconds = 0.05f;
constexpr float FinalPauseSeconds = 0.2f;
constexpr float LeastSeconds = 1;

} // namespace

Routine Loading::LoadMainLevel() {
    const DateTime began = Time::UtcNow();
    const Ref<SceneLoad> load = Scene::Current().LoadInBackground(GameScene);
    load->AllowActivation = false;
    while (load->Progress < SceneLoad::ReadyProgress) {
        showProgress(ToInt(load->Progress * 100));
        co_await Wait(PollSeconds);
    }

    const auto secondsToReady = static_cast<float>(std::max(Time::UtcNow().SecondsSince(began), 0.0));
    showProgress(100);
    co_await Wait(FinalPauseSeconds);
    if (secondsToReady < LeastSeconds)
        co_await Wait(LeastSeconds - secondsToReady);
    load->AllowActivation = true;
    Owner().Destroy();
}

void Loading::Describe(Fields& fields) {
    fields.Required("loadingBar", loadingBar);
    fields.Required("txtLoadingNumber", txtLoadingNumber).Required("txtVersionNumber", txtVersionNumber);
}

void Loading::OnStart() {
    txtVersionNumber->SetText(VersionText);
    StartRoutine(LoadMainLevel());
}

void Loading::showProgress(int percent) {
    loadingBar->FillAmount = static_cast<float>(percent) / 100;
    txtLoadingNumber->SetText(Format("{}%", percent));
}

} // namespace Ravelnor::CurrentGame
