#pragma once

#include "engine/core/Clock.h"
#include "engine/devices/GlRenderer.h"
#include "engine/graphics/DrawList.h"
#include "host/Application.h"
#include "host/FileSettings.h"
#include "host/desktop/DesktopLinks.h"
#include "host/desktop/Window.h"

namespace Ravelnor::Hosts {

/// Plays the game in a window that stands in for a phone. Minimising it sends the game to the background. Closing it,
/// or a signal to end, does so too before the game quits.
class DesktopHost {
public:
    explicit DesktopHost(const LaunchOptions& options);
    ~DesktopHost();

    /// Returns when the player quits: false if the last save failed.
    bool Run();

private:
    void handleEvents();
    void handle(const SDL_Event& event);
    void followWindowState();
    void playFrame(double seconds);

    FileSettings settings; // first, so that a second copy of the game stops before it opens a window
    SystemClock calendar;
    std::unique_ptr<Assets> pack;
    Window window;
    GlRenderer renderer;
    DrawList picture;
    std::unique_ptr<AudioDevice> speakers;
    DesktopLinks links;
    Application application;
    bool isInBackground = false;
    bool isClosed = false;
};

} // namespace Ravelnor::Hosts
