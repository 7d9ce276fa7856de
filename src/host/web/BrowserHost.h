#pragma once

#include "engine/core/Clock.h"
#include "engine/devices/GlRenderer.h"
#include "engine/graphics/DrawList.h"
#include "host/Application.h"
#include "host/Letterbox.h"
#include "host/web/BrowserServices.h"
#include "host/web/BrowserSettings.h"

#include <emscripten/html5.h>

#include <optional>

namespace Ravelnor::Hosts {

/// Plays the game on the page's canvas, a frame whenever the browser paints. It lives as long as the page.
///
/// The game's screen is the canvas as it is at the start, in the device's real pixels. A hidden tab gets no frames and
/// is silent, and the game is not paused; but as the page is hidden or left, the game saves, since the browser may end
/// it then without another word.
class BrowserHost {
public:
    BrowserHost();
    ~BrowserHost();

    /// Returns at once; from then on the browser calls.
    void Run();

private:
    /// A method as a callback of the browser's. Its result says whether the browser must leave the event alone.
    template <auto Method, class Event>
    static EM_BOOL call(int type, const Event* event, void* host) {
        return (static_cast<BrowserHost*>(host)->*Method)(type, *event);
    }

    void listen();
    bool playFrame(double milliseconds);
    void askForParts(double milliseconds);
    void draw();

    bool onMouse(int type, const EmscriptenMouseEvent& event);
    bool onWheel(int type, const EmscriptenWheelEvent& event);
    bool onTouch(int type, const EmscriptenTouchEvent& event);
    bool onVisibility(int type, const EmscriptenVisibilityChangeEvent& event);
    void saveBeforeLeaving();
    void unlockSound();
    void suspendSoundIfDue();
    Vec2 toScreen(long clientX, long clientY) const;

    BrowserSettings settings;
    SystemClock calendar;
    std::unique_ptr<Assets> pack;
    GlRenderer renderer;
    DrawList picture;
    std::unique_ptr<AudioDevice> speakers;
    BrowserServices services;
    Application application;
    Letterbox fit;
    std::optional<double> lastFrame;
    std::optional<long> finger; // the one that is the pointer
    bool isHidden = false;
    bool hadGesture = false;
    std::optional<double> firstFrame;
    bool restAsked = false; // for the parts of the pack that nothing waits for
};

} // namespace Ravelnor::Hosts
