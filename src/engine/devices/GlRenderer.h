#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/TextureMemory.h"

#include <array>
#include <vector>

namespace Ravelnor::Engine {

class Texture;
struct Bitmap;

/// Puts a DrawList on the screen with OpenGL ES 2, which in a browser is WebGL. No other code calls GL.
///
/// The host makes the context, and keeps it current whenever this is used or destroyed. A texture goes to the device
/// when it is first drawn and leaves it when it has long been unused, or sooner when the device holds much, and so
/// does each of its halvings. One that the game lets go of and does not draw again leaves at the end of the frame.
class GlRenderer {
public:
    GlRenderer() = default;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    /// Into a surface of the list's own size.
    void Draw(const DrawList& list);

    /// Into a part of a surface of that size, in pixels from its bottom left. The rest becomes black bars.
    void Draw(const DrawList& list, const Rect& viewport, Vec2 surfaceSize);

    /// Into a buffer of its own instead of the surface, for a screenshot.
    Bitmap Capture(const DrawList& list);

    /// For when the context was lost or restored: all that it held is made again by the next Draw.
    void ForgetContext();

private:
    struct HeldTexture {
        struct Level {
            unsigned Name = 0; ///< 0 while it is not on the device
            Vec2 TexelSize;
            DrawnAt LastDrawn;
            std::size_t Bytes = 0;
            int TimesLetGo = 0; ///< the source's count when this was last drawn
        };
        Ref<const Texture> Source;
        std::vector<Level> Levels;
        int Height = 0;
        int Revision = 0;
    };

    bool setUp();
    void drawBatches(const DrawList& list);
    const HeldTexture::Level& hold(const Texture& texture, int level);
    static void upload(HeldTexture& texture, int level);
    static void uploadChanges(const HeldTexture& texture);
    void release(HeldTexture& texture);
    void release(HeldTexture::Level& level);
    /// Binds a texture to a unit unless it is bound there already.
    void bindOn(int unit, unsigned name);
    /// For after something was bound to the active unit behind bindOn's back.
    void forgetActiveBinding() { bound.at(activeUnit) = Unknown; }
    static bool isHeld(const HeldTexture::Level& level) { return level.Name != 0; }
    static HeldPicture pictureOf(const HeldTexture& texture, const HeldTexture::Level& level);
    void releaseUnused();
    /// Lets go of what has not been drawn lately, the longest unused first, until this much more fits the budget.
    void makeRoom(std::size_t incoming);

    unsigned program = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int pixelSizeUniform = 0;
    int texelSizesUniform = 0;
    std::vector<HeldTexture> held;
    DrawnAt now;

    // What the context has bound, so that each call that would change nothing is left out: in a browser every call
    // costs the page's script.
    static constexpr unsigned Unknown = ~0u;
    std::array<unsigned, DrawList::TexturesPerBatch> bound{};
    int activeUnit = 0;
    int pointedAtQuad = -1; ///< where the vertex attributes begin, in quads; -1 for nowhere yet
};

} // namespace Ravelnor::Engine
