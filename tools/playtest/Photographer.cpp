/*
 * Renders a frame of the game off screen and writes it as a PNG. Save has the game fill a draw
 * list, Shoot lets the renderer turn that into a bitmap, and stb writes the bytes. The context is
 * declared before the renderer, so it is current when the renderer is constructed and outlives it.
 * It is current only on the constructing thread, so pictures have to be taken there.
 */
#include "playtest/Photographer.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Texture.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace Ravelnor::Playtest {

using namespace Engine;

namespace {

constexpr int Channels = 4;

#ifdef __SANITIZE_ADDRESS__
/// The graphics driver keeps memory until the process ends, which is not the game's leak.
using DriverScope = __lsan::ScopedDisabler;
#else
struct DriverScope {};
#endif

} // namespace

Photographer::Context::Context() {
    [[maybe_unused]] const DriverScope scope;
    constexpr EGLint Version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    Display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // A failed initialisation and a failed creation both end as EGL_NO_CONTEXT, so the check below
    // covers either.
    const EGLContext made = eglInitialize(Display, nullptr, nullptr)
                                ? eglCreateContext(Display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Version)
                                : EGL_NO_CONTEXT;
    if (made == EGL_NO_CONTEXT || !eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, made))
        throw std::runtime_error(
            "cannot start OpenGL ES 2 without a display; tools/packages.txt lists what to install");
}

// The context is released first, since EGL puts off destroying one that is still current.
Photographer::Context::~Context() {
    eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglTerminate(Display);
}

void Photographer::Save(const std::string& file) {
    DrawList list;
    DrawFrame(list);
    const Bitmap shot = Shoot(list);
    // The last argument is the length of a row in bytes, without padding: 400 for a picture 100
    // pixels wide.
    if (!stbi_write_png(file.c_str(), shot.Width, shot.Height, Channels, shot.Bytes.data(), shot.Width * Channels))
        throw std::runtime_error("cannot write " + file);
}

Bitmap Photographer::Shoot(const DrawList& list) {
    [[maybe_unused]] const DriverScope scope;
    return renderer.Capture(list);
}

} // namespace Ravelnor::Playtest
