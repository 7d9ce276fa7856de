/*
 * Wraps SDL's window and OpenGL ES context, and converts between three measures: the window's
 * points, its real pixels and the game's screen. The constructor starts SDL, opens a window in the
 * wanted shape, and then fixes the game's screen from the pixels it really got. Later resizing
 * changes only what Fit returns, not GameScreen. Failures while opening throw with SDL's own
 * message.
 */
#include "host/desktop/Window.h"

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/graphics/Sprite.h"

#include <stdexcept>

namespace Ravelnor::Hosts {

namespace {

constexpr const char* Title = "Ravelnor";
constexpr std::string_view IconSprite = "ui/app-icon";

/// Leaves room for the title bar and a little of the desktop.
constexpr float ShareOfDisplay = 0.9f;
constexpr int SmallestSide = 160;

// SDL keeps only its latest error, so call this right after the call that failed.
[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(Format("cannot {}: {}", what, SDL_GetError()));
}

// Uses the Letterbox sum with the usable display as the surface: with 1000x1000 usable, the room
// is 900x900 and a 1080x1920 screen opens at 506x900.
Vec2 openingSize(const Screen& screen) {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0)
        fail("measure the display");
    const Vec2 room = Vec2{static_cast<float>(display.w), static_cast<float>(display.h)} * ShareOfDisplay;
    return Letterbox(screen, ToInt(room.X), ToInt(room.Y)).Area.Size();
}

SDL_Window* openWindow(const Screen& screen) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Vec2 size = openingSize(screen);
    SDL_Window* window =
        SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ToInt(size.X), ToInt(size.Y),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        fail("open a window");
    SDL_SetWindowMinimumSize(window, SmallestSide, SmallestSide);
    return window;
}

} // namespace

Window::Library::Library() {
    // Hints are set before SDL_Init so that they count from the start. Without this one SDL would
    // put its own handlers on SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The screen saver stays allowed until KeepDisplayAwake asks otherwise.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("reach the display");
    // Without a display SDL falls back on drawing into memory, and the game would run on unseen.
    if (!SDL_getenv("SDL_VIDEODRIVER") && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // The destructor does not run for an object whose constructor throws, so SDL is shut down
        // by hand.
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on. \"./play web\" needs none.");
    }
}

// SDL is started by the `library` member, which is declared before the window and the context.
// They are destroyed in reverse: context, window, then SDL.
Window::Window(const Screen& shape)
    : screen(shape), window(openWindow(shape), &SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), &SDL_GL_DeleteContext) {
    if (!context)
        fail("start OpenGL ES 2");
    // Swapping waits for the display's refresh, where the driver allows it.
    SDL_GL_SetSwapInterval(1);
    // From the height alone: a tiling window manager may already have given the window another shape.
    int height = 0;
    SDL_GL_GetDrawableSize(window.get(), nullptr, &height);
    screen.Height = std::max(height, SmallestSide);
    // Keeps the proportions asked for: 1080x1920 with a drawable height of 960 gives a width of
    // 540.
    screen.Width = ToInt(std::round(static_cast<double>(shape.Width) * screen.Height / shape.Height));
}

Letterbox Window::Fit() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    return {screen, width, height};
}

// Mouse events count in window points, which on a high-density display are larger than pixels. A
// window 500 points wide with 1000 drawable pixels has a factor of 2, so x = 100 becomes pixel 200
// before the letterbox is undone.
Vec2 Window::ToScreen(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    const Letterbox fit = Fit();
    const float pixelsPerPoint = fit.SurfaceSize.X / static_cast<float>(std::max(width, 1));
    return fit.ToScreen(Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelsPerPoint);
}

bool Window::IsMinimised() const {
    // A hidden window counts as minimised too.
    return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::SetIcon(Assets& assets) {
    constexpr int PixelBytes = 4;
    const TextureRegion& icon = assets.Get<Sprite>(IconSprite).Region;
    Bitmap page = icon.Source->Read();
    // The icon is a rectangle within a larger page. At (32, 8) on a page 256 pixels wide, its
    // first pixel has index 8 * 256 + 32 = 2080, which is byte 8320. The page's row length serves
    // as the pitch, so SDL steps over the rest of each row.
    const int corner = ToInt(icon.Pixels.Min.Y) * page.Width + ToInt(icon.Pixels.Min.X);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        &At(page.Bytes, corner * PixelBytes), ToInt(icon.Pixels.Width()), ToInt(icon.Pixels.Height()), PixelBytes * 8,
        page.Width * PixelBytes, SDL_PIXELFORMAT_RGBA32);
    // The surface borrows the bytes of `page`, which must outlive it. SDL copies the icon for the
    // window, so the surface can go straight afterwards.
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::KeepDisplayAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Window::SetNotice(const std::string& notice) {
    const std::string title = notice.empty() ? Title : Format("{}: {}", Title, notice);
    // The host calls this on every turn of its loop; the comparison spares the window system a new
    // title each time.
    if (title != SDL_GetWindowTitle(window.get()))
        SDL_SetWindowTitle(window.get(), title.c_str());
}

void Window::ShowFrame() {
    SDL_GL_SwapWindow(window.get());
}

} // namespace Ravelnor::Hosts
