#pragma once

#include "engine/core/Object.h"
#include "engine/core/Rect.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Ravelnor::Engine {

struct PackPart;

/// Pixels as four bytes each, with premultiplied alpha, top row first.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Bytes;

    /// Half as wide and high, rounded up.
    Bitmap Halved() const;
};

/// A picture that quads are cut from. The graphics device asks for its pixels when it first draws them and again after
/// it has freed them; the picture only counts the times that what drew it let it go, which the device reads.
///
/// One kind is a page of the pack, which stays a PNG until then. The other is painted while the game runs, as a glyph
/// atlas is, and has one byte of coverage a pixel, drawn in the colour of the quad.
class Texture : public Object {
public:
    /// A page also exists at a half and a quarter of its size, for sprites that are shown small.
    static constexpr int PageLevels = 3;

    /// A page. The bytes must outlive it. When they are in a later part of the pack, they are read once it is in.
    Texture(int pixelsWide, int pixelsHigh, std::string_view pngBytes, const PackPart* later = nullptr);

    /// A clear texture to paint on.
    Texture(int pixelsWide, int pixelsHigh);

    int Width() const { return width; }
    int Height() const { return height; }
    int Levels() const { return IsPainted() ? 1 : PageLevels; }
    bool IsPainted() const { return png.empty(); }

    /// False for a page whose part of the pack has not come yet. Such a page is not drawn.
    bool IsIn() const;
    const PackPart* LaterPart() const { return later; }

    /// The coverage of one row, counted from the top, to write to. Not for a page.
    std::uint8_t* PaintRow(int y);

    /// Adds clear rows at the bottom. Quads that are already listed stay right.
    void GrowTo(int pixelsHigh);
    void Clear();

    /// Rises with every change.
    int Revision() const { return revision; }

    /// Tells the graphics device that what drew this picture is gone, so that it need not wait to let go of it. Should
    /// it be drawn again, it comes back as any other picture does.
    void LetGo() const { ++timesLetGo; }
    int TimesLetGo() const { return timesLetGo; }

    struct Rows {
        int First = 0;
        int End = 0;
    };
    Rows ChangedSince(int earlierRevision) const;

    Bitmap Read() const;
    Bitmap ReadPainted(Rows rows) const;

private:
    int width;
    int height;
    std::string_view png;
    const PackPart* later;
    std::vector<std::uint8_t> coverage;
    std::vector<int> rowRevisions;
    int revision = 0;
    mutable int timesLetGo = 0; // the device's concern, not the picture's
};

/// A rectangle of a texture, in pixels from its top left corner: Min is the top left, Max the bottom right.
struct TextureRegion {
    const Texture* Source = nullptr;
    Rect Pixels;
};

} // namespace Ravelnor::Engine
