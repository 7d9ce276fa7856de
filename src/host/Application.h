#pragma once

#include "engine/core/Runtime.h"
#include "host/LaunchOptions.h"
#include "host/Product.h"
#include "services/local/CloudStorage.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Ravelnor::Engine {
class AudioDevice;
}

namespace Ravelnor::Hosts {

/// What a program has ready before the game starts, and keeps until after it has ended.
struct Equipment {
    Clock& Calendar;
    StoredSettings& Settings;
    Assets& Content;
    AudioDevice* Speakers = nullptr;
};

/// The whole game, put together for one run: every layer's components, the devices and the services. The desktop,
/// the browser and playtest all start it through this class, which also knows what each edition is told of its life.
class Application {
public:
    /// The scene is empty until Start, so that a host can first provide services of its own.
    Application(Product played, const LaunchOptions& options, const Equipment& equipment);
    ~Application();

    Runtime& Game() { return runtime; }

    /// Loads the first scene.
    void Start();

    /// A phone pauses the game and resumes it. A browser's game is not paused, and its frames just stop; as it goes,
    /// it saves as its periodic save would, for a page that is hidden or left may be closed without another word.
    void SetInBackground(bool inBackground);

    /// A phone pauses the game before it ends it, and that is when it saves. A tab saves as it is left.
    void Close();

private:
    void saveBeforeLeaving();

    Product product;
    Edition edition;
    std::unique_ptr<Services::CloudStorage> cloudFolder; // outlives the game, which writes to it as it ends
    Runtime runtime;
    // The frame of the last save for leaving. A tab that is hidden and then closed, or a window minimised and then
    // closed, plays nothing in between, and a second save would only move the session's end on to the close.
    std::optional<std::int64_t> savedForLeavingIn;
};

} // namespace Ravelnor::Hosts
