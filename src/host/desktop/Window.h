#pragma once

#include "host/Letterbox.h"

#include <SDL.h>

#include <memory>

namespace Ravelnor::Engine {
class Assets;
}

namespace Ravelnor::Hosts {

/// The desktop's window and its OpenGL ES context. It opens in the shape of the game's screen, as large as fits the
/// display, and is drawn at the display's real resolution.
class Window {
public:
    /// Throws when there is no display or no OpenGL ES.
    explicit Window(const Screen& shape);

    /// The size in real pixels at which it opened.
    const Screen& GameScreen() const { return screen; }

    /// Where the game's screen lies in the window now.
    Letterbox Fit() const;

    /// The point of the game's screen under a place of the window, given as the mouse's events give it.
    Vec2 ToScreen(int x, int y) const;

    bool IsMinimised() const;
    void SetIcon(Assets& assets);

    /// Shown after the game's name; empty for nothing.
    void SetNotice(const std::string& notice);

    void KeepDisplayAwake(bool awake);
    void ShowFrame();

private:
    struct Library {
        Library();
        ~Library() { SDL_Quit(); }
    };

    Screen screen;
    Library library;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
};

} // namespace Ravelnor::Hosts
