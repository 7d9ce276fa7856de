#include "host/Application.h"

#include "engine/EngineComponents.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/StoredSettings.h"
#include "engine/scene/Scene.h"
#include "framework/utilities/UtilitiesComponents.h"
#include "game/director/DirectorComponents.h"

namespace Ravelnor::Hosts {

namespace {

void registerComponents(const Product& product) {
    RegisterEngineComponents();
    Utilities::RegisterUtilitiesComponents();
    CurrentGame::RegisterDirectorComponents();
    if (product.RegisterOwnComponents)
        product.RegisterOwnComponents();
}

} // namespace

Application::Application(Product played, const LaunchOptions& options, const Equipment& equipment)
    : product(std::move(played)), edition(options.RunsAs),
      runtime({equipment.Calendar, equipment.Settings, equipment.Content, options.Display, options.Seed,
               edition == Edition::Browser}) {
    registerComponents(product);
    if (equipment.Speakers)
        runtime.Provide<AudioDevice>(*equipment.Speakers);
}

Application::~Application() = default;

void Application::Start() {
    runtime.GetScene().Load(product.FirstScene);
}

void Application::SetInBackground(bool inBackground) {
    if (edition != Edition::Browser)
        runtime.SetPaused(inBackground);
    else if (inBackground)
        runtime.GetHost().Settings.Save(); // a hidden tab may be closed without another word
}

void Application::Close() {
    SetInBackground(true);
    if (edition != Edition::Browser)
        runtime.Quit();
}

} // namespace Ravelnor::Hosts
