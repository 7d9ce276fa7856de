/*
 * Assembles the game for one run and passes on what its host tells it. The constructor registers
 * the components and provides the services, after which Start loads the first scene. Going to the
 * background pauses the runtime in all editions but the browser's, which saves instead. Close
 * takes that same path and then quits the runtime, except in a browser.
 */
#include "host/Application.h"

#include "engine/EngineComponents.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "engine/scene/Scene.h"
#include "framework/gamesystems/GameSystemsComponents.h"
#include "framework/ui/UIComponents.h"
#include "framework/utilities/PersistManager.h"
#include "framework/utilities/PlatformUtility.h"
#include "framework/utilities/UtilitiesComponents.h"
#include "game/battle/visuals/VisualsComponents.h"
#include "game/director/DirectorComponents.h"
#include "game/ui/heroes/HeroesComponents.h"
#include "game/ui/shell/ShellComponents.h"
#include "game/ui/widgets/WidgetsComponents.h"
#include "services/ServicesComponents.h"
#include "services/local/FolderCloudStorage.h"

#include <utility>

namespace Ravelnor::Hosts {

namespace {

// The product's own components come last, and a product may have none.
void registerComponents(const Product& product) {
    RegisterEngineComponents();
    Services::RegisterServicesComponents();
    Utilities::RegisterUtilitiesComponents();
    GameSystems::RegisterGameSystemsComponents();
    UI::RegisterUIComponents();
    CurrentGame::RegisterVisualsComponents();
    CurrentGame::RegisterDirectorComponents();
    CurrentGame::RegisterWidgetsComponents();
    CurrentGame::RegisterShellComponents();
    CurrentGame::RegisterHeroesComponents();
    if (product.RegisterOwnComponents)
        product.RegisterOwnComponents();
}

// Every edition that is not a phone's, the browser's included, runs as Brastovane.
Utilities::GamePlatform platformOf(Edition edition) {
    using Utilities::GamePlatform;
    return edition == Edition::Android ? GamePlatform::Android
           : edition == Edition::Ios   ? GamePlatform::IOS
                                       : GamePlatform::Brastovane;
}

/// None where there are no folders: in a browser, whose host has a place of its own.
std::unique_ptr<Services::CloudStorage> openCloudFolder(const LaunchOptions& options) {
    // A given CloudFolder wins; otherwise a DataFolder named save leads to save/cloud.
    if (options.CloudFolder.empty() && options.DataFolder.empty())
        return nullptr;
    return std::make_unique<Services::FolderCloudStorage>(options.CloudFolder.empty() ? options.DataFolder + "/cloud"
                                                                                      : options.CloudFolder);
}

} // namespace

// Members are built in the order of their declaration, so edition is set before the runtime is
// told whether it runs in a browser.
Application::Application(Product played, const LaunchOptions& options, const Equipment& equipment)
    : product(std::move(played)), edition(options.RunsAs), cloudFolder(openCloudFolder(options)),
      runtime({equipment.Calendar, equipment.Settings, equipment.Content, options.Display, options.Seed,
               edition == Edition::Browser}) {
    registerComponents(product);
    Utilities::PlatformUtility::OverridePlatform() = platformOf(edition);
    if (cloudFolder)
        runtime.Provide<Services::CloudStorage>(*cloudFolder);
    if (equipment.Speakers)
        runtime.Provide<AudioDevice>(*equipment.Speakers);
}

Application::~Application() = default;

void Application::Start() {
    runtime.GetScene().Load(product.FirstScene);
}

void Application::SetInBackground(bool inBackground) {
    // A browser's return to the foreground needs no action, because its game was not paused.
    if (edition != Edition::Browser)
        runtime.SetPaused(inBackground);
    else if (inBackground)
        saveBeforeLeaving();
}

void Application::saveBeforeLeaving() {
    // The exchange records this frame and gives back the one recorded before, so they are equal if
    // this frame was saved already. A page hidden and closed at frame 500 saves once; if it plays
    // on to 620, it saves again. Before the first save the optional is empty and equals no frame.
    if (std::exchange(savedForLeavingIn, runtime.Timing().Frame) == runtime.Timing().Frame)
        return;
    // When no persist manager has been made, only the settings are saved.
    if (Utilities::PersistManager* persistence = Utilities::PersistManager::IfMade())
        Guarded("The save of a page that is left", [&] { persistence->PersistDataBeforeLeaving(); });
    runtime.GetHost().Settings.Save(); // what else has changed since
}

void Application::Close() {
    // This runs before Quit, so the pause takes place while the game is still there.
    SetInBackground(true);
    if (edition != Edition::Browser)
        runtime.Quit();
}

} // namespace Ravelnor::Hosts
