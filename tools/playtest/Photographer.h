#pragma once

#include "engine/devices/GlRenderer.h"
#include "engine/graphics/Texture.h"

#include <string>

namespace Ravelnor::Playtest {

/// Draws the running game into PNG files, with the game's own renderer on a context that needs no display.
class Photographer {
public:
    void Save(const std::string& file);

    /// What the renderer makes of a draw list, top row first.
    Engine::Bitmap Shoot(const Engine::DrawList& list);

private:
    struct Context {
        Context();
        Context(const Context&) = delete;
        Context& operator=(const Context&) = delete;
        ~Context();

        void* Display;
    };

    Context context;
    Engine::GlRenderer renderer;
};

} // namespace Ravelnor::Playtest
