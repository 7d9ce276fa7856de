/*
 * Runs the game on a web page's canvas. Run starts the application, registers the listeners and
 * hands the browser a frame callback; from then on everything happens in callbacks that carry a
 * pointer to this object, which must therefore outlive Run. Each frame takes the pack parts that
 * have arrived, advances the game, draws, and asks for further parts. Input is mapped through the
 * fit that the last draw left. Sound stays suspended until the first gesture and whenever the page
 * is hidden.
 */
#include "host/web/BrowserHost.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/Pointer.h"
#include "engine/devices/OpenAlDevice.h"
#include "engine/graphics/Drawing.h"
#include "host/web/Page.h"

#include <algorithm>
#include <random>
#include <span>

namespace Ravelnor::Hosts {

namespace {

constexpr const char* Canvas = "#game";

/// Width over height. The interface is made for the shapes between these; any other gets bars.
constexpr float NarrowestShape = 0.42f;
constexpr float WidestShape = 2.4f;

/// A notch of the wheel, in each of the units that a browser may report: pixels, lines and pages.
constexpr double WheelNotch[] = {100, 3, 1};

constexpr double FirstFrameSeconds = 1.0 / 60;

/// The parts of the pack that nothing waits for come once the first battle is set, or after this long in any case.
constexpr double RestOfThePackMilliseconds = 10'000;
constexpr unsigned short MainButton = 0;

// The browser measures in CSS pixels: a length of 400 at a device ratio of 1.5 is 600 real ones.
// The minimum of 1 keeps a canvas without layout from giving a zero size.
Vec2 canvasPixels() {
    double width = 0, height = 0;
    emscripten_get_element_css_size(Canvas, &width, &height);
    const auto inPixels = [](double length) {
        return static_cast<float>(std::max(std::round(length * emscripten_get_device_pixel_ratio()), 1.0));
    };
    return {inPixels(width), inPixels(height)};
}

LaunchOptions launchOptions() {
    const Vec2 pixels = canvasPixels();
    LaunchOptions options{.RunsAs = Edition::Browser, .Seed = std::random_device()()};
    // A 1920x600 canvas is too wide, so the screen becomes 600 * 2.4 = 1440 by 600. One of
    // 400x1000 is too tall and becomes 400 by 953, from 400 / 0.42 rounded up. This is settled
    // once at launch; later changes of size only scale the picture.
    options.Display.Width = ToInt(std::ceil(std::min(pixels.X, pixels.Y * WidestShape)));
    options.Display.Height = ToInt(std::ceil(std::min(pixels.Y, pixels.X / NarrowestShape)));
    return options;
}

void startWebGl() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = attributes.depth = attributes.antialias = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(Canvas, &attributes);
    if (context <= 0)
        throw std::runtime_error("this browser has no WebGL, or it is switched off");
    // WebGL calls go to the current context, so the renderer depends on this.
    emscripten_webgl_make_context_current(context);
}

} // namespace

// The application borrows the pack and the speakers, so they must exist before it. The 1 by 1 fit
// lasts only until draw() finds that the canvas has another size.
BrowserHost::BrowserHost()
    : pack(std::make_unique<Assets>(Page::TakePack())), speakers(OpenAudioDevice()),
      application(ThisProduct(), launchOptions(), {calendar, settings, *pack, speakers.get()}),
      fit(Screen::Current(), 1, 1) {
    startWebGl();
    services.LendTo(application.Game());
}

BrowserHost::~BrowserHost() = default;

void BrowserHost::Run() {
    // No gesture has happened yet, so this silences the speakers before the game starts to play
    // anything.
    suspendSoundIfDue();
    application.Start();
    listen();
    // Returns at once. The browser repeats the callback for as long as it returns true.
    emscripten_request_animation_frame_loop(
        [](double milliseconds, void* host) -> EM_BOOL {
            return static_cast<BrowserHost*>(host)->playFrame(milliseconds);
        },
        this);
}

void BrowserHost::listen() {
    // A press begins on the canvas, but is followed wherever it goes.
    emscripten_set_mousedown_callback(Canvas, this, false, call<&BrowserHost::onMouse>);
    // Moves and releases are heard on the whole window, so a drag that leaves the canvas still
    // ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, call<&BrowserHost::onMouse>);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, call<&BrowserHost::onMouse>);
    emscripten_set_wheel_callback(Canvas, this, false, call<&BrowserHost::onWheel>);
    // Touch events keep going to the element where the touch began, so the canvas is enough for
    // them.
    emscripten_set_touchstart_callback(Canvas, this, false, call<&BrowserHost::onTouch>);
    emscripten_set_touchmove_callback(Canvas, this, false, call<&BrowserHost::onTouch>);
    emscripten_set_touchend_callback(Canvas, this, false, call<&BrowserHost::onTouch>);
    emscripten_set_touchcancel_callback(Canvas, this, false, call<&BrowserHost::onTouch>);
    emscripten_set_visibilitychange_callback(this, false, call<&BrowserHost::onVisibility>);
    Page::CallWhenLeft([](void* host) { static_cast<BrowserHost*>(host)->saveBeforeLeaving(); }, this);

    // The browser gives a lost context back only if the event of its loss is taken.
    const em_webgl_context_callback forget = [](int, const void*, void* host) -> EM_BOOL {
        static_cast<BrowserHost*>(host)->renderer.ForgetContext();
        return true;
    };
    emscripten_set_webglcontextlost_callback(Canvas, this, false, forget);
    emscripten_set_webglcontextrestored_callback(Canvas, this, false, forget);
}

// An exception must not escape into the browser's callback: it is shown on the page, and returning
// false ends the loop.
bool BrowserHost::playFrame(double milliseconds) try {
    // Empty before the first frame, which therefore gets a fixed length and, once drawn, reveals
    // the game.
    const std::optional<double> before = std::exchange(lastFrame, milliseconds);
    services.DeliverMessages();
    // Several parts may have arrived since the last frame; all are taken before the game advances.
    while (const std::optional<std::string> part = Page::TakePart())
        if (!pack->TakePart(*part))
            Page::RefusePart(); // the game plays on without it until it comes whole
    application.Game().Frame(before ? (milliseconds - *before) / 1000 : FirstFrameSeconds);
    draw();
    // Comes after draw(), which may have just hurried parts that were missed.
    askForParts(milliseconds);
    if (!before)
        Page::ShowGame();
    return true;
} catch (const std::exception& error) {
    Page::ShowFailure(error.what());
    return false;
}

void BrowserHost::askForParts(double milliseconds) {
    for (const PackPart* part : pack->TakeHurried())
        Page::FetchPart(part->File, part->Digest, true);
    // Keeps the time of the first frame: if that was 500 ms, the rest falls due after 10,500 ms at
    // the latest.
    firstFrame = firstFrame.value_or(milliseconds);
    const bool restIsDue = pack->RestMayCome() || milliseconds - *firstFrame > RestOfThePackMilliseconds;
    // The exchange is reached only when the rest is due, so the flag is not used up early and the
    // list is requested once.
    if (!restIsDue || std::exchange(restAsked, true))
        return;
    // The smallest first, so that most comes soonest: the music, much the largest, comes last.
    std::vector<const PackPart*> rest;
    for (const auto& part : pack->Parts())
        if (!part->In)
            rest.push_back(part.get());
    std::stable_sort(rest.begin(), rest.end(), [](const PackPart* one, const PackPart* other) {
        return one->Bytes.size() < other->Bytes.size();
    });
    for (const PackPart* part : rest)
        Page::FetchPart(part->File, part->Digest, false);
}

void BrowserHost::draw() {
    // Setting a canvas's size clears it and makes a new drawing buffer, even if the size is the
    // same, so this is done only on a change.
    if (const Vec2 pixels = canvasPixels(); pixels != fit.SurfaceSize) {
        emscripten_set_canvas_element_size(Canvas, ToInt(pixels.X), ToInt(pixels.Y));
        fit = Letterbox(Screen::Current(), ToInt(pixels.X), ToInt(pixels.Y));
        picture.Magnification = fit.Magnification();
    }
    // The game itself goes on while the context is lost; only the drawing is left out.
    if (emscripten_is_webgl_context_lost(emscripten_webgl_get_current_context()))
        return;
    DrawFrame(picture);
    for (const PackPart* part : picture.PartsMissed())
        pack->Hurry(*part); // what a screen shows before its part has come is asked for first
    renderer.Draw(picture, fit.Area, fit.SurfaceSize);
}

// Only the main button presses. While a finger is down, movements of the mouse are ignored, so the
// two do not pull the pointer apart.
bool BrowserHost::onMouse(int type, const EmscriptenMouseEvent& event) {
    const Vec2 position = toScreen(event.clientX, event.clientY);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        if (!finger)
            Pointer::Current().Move(position);
    } else if (event.button == MainButton) {
        // Browsers let sound start only from within the handling of a user's gesture, so it is
        // tried here and not in the next frame.
        unlockSound();
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN)
            Pointer::Current().Down(position);
        else
            Pointer::Current().Up(position);
    }
    return false; // taking the press would end a drag at the edge of an iframe
}

bool BrowserHost::onWheel(int, const EmscriptenWheelEvent& event) {
    // The second test also keeps the index within WheelNotch.
    if (event.mouse.ctrlKey || event.deltaMode >= std::size(WheelNotch))
        return false; // the browser's zoom
    // The browser counts downward scrolling as positive, the game gets the opposite: 300 pixels
    // become -3 notches, and 3 lines become -1.
    const auto notches = static_cast<float>(-event.deltaY / WheelNotch[event.deltaMode]);
    Pointer::Current().Wheel(toScreen(event.mouse.clientX, event.mouse.clientY), notches);
    return true;
}

// Follows one finger at a time. Others are ignored until it lifts, and a finger already resting on
// the canvas does not take over: only a new touch does.
bool BrowserHost::onTouch(int type, const EmscriptenTouchEvent& event) {
    Pointer& pointer = Pointer::Current();
    for (const EmscriptenTouchPoint& touch : std::span(event.touches, static_cast<std::size_t>(event.numTouches))) {
        // The event lists all touches, also those that did not change. With a finger followed,
        // only its own entry counts; with none, only the start of a touch does.
        if (!touch.isChanged || (finger ? *finger != touch.identifier : type != EMSCRIPTEN_EVENT_TOUCHSTART))
            continue;
        const Vec2 position = toScreen(touch.clientX, touch.clientY);
        switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            finger = touch.identifier;
            pointer.Down(position);
            break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE: pointer.Move(position); break;
        case EMSCRIPTEN_EVENT_TOUCHEND:
            finger.reset();
            pointer.Up(position);
            // The end of a touch, rather than its start, counts for browsers as the gesture that
            // may start sound.
            unlockSound();
            break;
        // Touchcancel is the one other type registered: the press is dropped without a release.
        default: finger.reset(); pointer.Cancel();
        }
    }
    return true; // or the browser would repeat the touch as a click of the mouse
}

bool BrowserHost::onVisibility(int, const EmscriptenVisibilityChangeEvent& event) {
    isHidden = event.hidden;
    suspendSoundIfDue();
    if (isHidden)
        saveBeforeLeaving();
    return false;
}

// May run twice in a row, since leaving the page can follow hiding it.
void BrowserHost::saveBeforeLeaving() {
    application.SetInBackground(true);
}

void BrowserHost::unlockSound() {
    // Tried at every gesture, while the suspension is worked out again only after the first.
    Page::UnlockSound();
    if (!std::exchange(hadGesture, true))
        suspendSoundIfDue();
}

// Sound plays only when the page is visible and a gesture has been made. Without an audio device
// there is nothing to suspend.
void BrowserHost::suspendSoundIfDue() {
    if (speakers)
        speakers->SetSuspended(isHidden || !hadGesture);
}

// Event positions are in CSS pixels from the corner of the viewport, while `fit` counts real
// pixels. No offset is subtracted, so this relies on the canvas starting at that corner.
Vec2 BrowserHost::toScreen(long clientX, long clientY) const {
    const Vec2 onPage{static_cast<float>(clientX), static_cast<float>(clientY)};
    return fit.ToScreen(onPage * static_cast<float>(emscripten_get_device_pixel_ratio()));
}

} // namespace Ravelnor::Hosts
