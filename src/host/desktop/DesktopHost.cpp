/*
 * Runs the game on a desktop: each turn of the loop takes the waiting events, follows the window's
 * state, and then either plays a frame or naps while minimised. Input goes to the current Pointer
 * in the game's own coordinates. The loop ends on a flag set by a quit event or by a signal, so
 * the game is always closed from the loop's own thread and not from a signal handler.
 */
#include "host/desktop/DesktopHost.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/Pointer.h"
#include "engine/devices/OpenAlDevice.h"
#include "engine/graphics/Drawing.h"
#include "host/desktop/FramePacer.h"

#include <csignal>
#include <iostream>

namespace Ravelnor::Hosts {

namespace {

/// How long a minimised game may take to notice a signal.
constexpr int BackgroundNapMilliseconds = 200;

// A handler may do little more than write a flag of this type; Run looks at it once a turn.
volatile std::sig_atomic_t isAskedToEnd = false;

/// SIGHUP is the closing of the terminal that started the game, after which its messages have nowhere to go.
void catchSignals() {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, [](int) { isAskedToEnd = true; });
    // Writing to a closed pipe then fails with an error instead of killing the game before it can
    // close properly.
    std::signal(SIGPIPE, SIG_IGN);
}

void tellPlayer(const std::string& message) {
    std::cerr << "ravelnor: " << message << "\n";
}

/// The game gets the pixels that the window really has, so that nothing is resampled.
LaunchOptions onScreenOf(const Window& window, LaunchOptions options) {
    options.Display = window.GameScreen();
    return options;
}

} // namespace

// Members are built in the order of their declaration, not of this list. The application comes
// after all that it borrows, and after the window, whose real size it needs; it is also destroyed
// before them.
DesktopHost::DesktopHost(const LaunchOptions& options)
    : settings(options.DataFolder, tellPlayer), pack(Assets::FromFile(ThisProduct().PackPath())),
      window(options.Display), speakers(OpenAudioDevice()),
      application(ThisProduct(), onScreenOf(window, options), {calendar, settings, *pack, speakers.get()}) {
    window.SetIcon(*pack);
    application.Game().Provide<Services::WebLinks>(links);
}

DesktopHost::~DesktopHost() = default;

bool DesktopHost::Run() {
    catchSignals();
    application.Start();
    FramePacer pacer;
    // Events are handled before each test, so a request to quit is seen before another frame is
    // played.
    for (handleEvents(); !isClosed && !isAskedToEnd; handleEvents()) {
        window.SetNotice(settings.IsFailing() ? "progress is not being saved (is the disk full or read-only?)" : "");
        if (isInBackground) {
            // With a null event SDL leaves what arrived in the queue, for handleEvents to take.
            // The timeout bounds how long a signal's flag can go unseen.
            SDL_WaitEventTimeout(nullptr, BackgroundNapMilliseconds);
        } else {
            playFrame(pacer.BeginFrame());
            pacer.SleepUntilNextFrame(application.Game().TargetFrameRate);
        }
    }
    application.Close();
    // Read after Close, so that a save made while closing counts too.
    return !settings.IsFailing();
}

void DesktopHost::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    // Looked at once, after the queue is empty: a window minimised and restored within one batch
    // causes no change.
    followWindowState();
}

void DesktopHost::handle(const SDL_Event& event) {
    Pointer& pointer = Pointer::Current();
    switch (event.type) {
    case SDL_QUIT: isClosed = true; break;
    case SDL_MOUSEMOTION: pointer.Move(window.ToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
        pointer.Wheel(window.ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            pointer.Down(window.ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            pointer.Up(window.ToScreen(event.button.x, event.button.y));
        break;
    case SDL_WINDOWEVENT:
        // The release of the button may go to another window, so a press in progress is dropped
        // here.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            pointer.Cancel();
        break;
    }
}

// Acts only when the window's state differs from the remembered one, so sound and game hear of
// each change once.
void DesktopHost::followWindowState() {
    if (window.IsMinimised() == isInBackground)
        return;
    isInBackground = !isInBackground;
    if (speakers)
        speakers->SetSuspended(isInBackground);
    application.SetInBackground(isInBackground);
    // No frame is played in the background to update this. After a return, the next playFrame sets
    // it again.
    window.KeepDisplayAwake(false);
}

void DesktopHost::playFrame(double seconds) {
    application.Game().Frame(seconds);
    // Measured anew for each frame, so a resized window is followed at once and the magnification
    // and the drawn area agree.
    const Letterbox fit = window.Fit();
    picture.Magnification = fit.Magnification();
    DrawFrame(picture);
    renderer.Draw(picture, fit.Area, fit.SurfaceSize);
    window.ShowFrame();
    window.KeepDisplayAwake(application.Game().KeepScreenAwake);
}

} // namespace Ravelnor::Hosts
