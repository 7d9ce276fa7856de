/*
 * Keeps the pixels of pictures in two forms: a page stays a PNG until Read decodes it, and a
 * painted texture holds one byte of coverage a pixel. Painting raises the revision and stamps the
 * rows concerned, from which ChangedSince finds the span that ReadPainted has to deliver again.
 * Both forms leave here as premultiplied bitmaps.
 */
#include "engine/graphics/Texture.h"

#include "engine/assets/Assets.h"

#include "engine/core/Errors.h"
#include "engine/core/Numbers.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>

#include <memory>
#include <stdexcept>

namespace Ravelnor::Engine {

namespace {

constexpr int Channels = 4;

Bitmap blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * Channels))};
}

Bitmap decode(std::string_view png) {
    int width = 0, height = 0;
    // Held with stb_image's own release function, so the pixels are freed even if making the
    // bitmap throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> straight(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), Count(png), &width, &height, nullptr,
                              Channels),
        stbi_image_free);
    if (!straight)
        throw std::runtime_error("a page of the asset pack is damaged");
    Bitmap bitmap = blank(width, height);
    const stbi_uc* from = straight.get();
    for (std::uint8_t *to = bitmap.Bytes.data(), *end = to + bitmap.Bytes.size(); to != end; to += Channels) {
        const int alpha = to[3] = from[3];
        // Adding 127 rounds to the nearest: 200 at an alpha of 128 gives 25727 / 255, which is
        // 100. Clear pixels are skipped, as blank has left them zero.
        for (int channel = 0; alpha != 0 && channel < 3; ++channel)
            to[channel] = static_cast<std::uint8_t>((from[channel] * alpha + 127) / 255);
        from += Channels;
    }
    return bitmap;
}

} // namespace

Bitmap Bitmap::Halved() const {
    Bitmap half = blank((Width + 1) / 2, (Height + 1) / 2);
    std::uint8_t* to = half.Bytes.data();
    for (int y = 0; y < Height; y += 2) {
        const std::uint8_t* upper = Bytes.data() + y * Width * Channels;
        // At an odd height the last row is averaged with itself, and so is the last column at an
        // odd width.
        const std::uint8_t* lower = y + 1 < Height ? upper + Width * Channels : upper;
        for (int x = 0; x < Width; x += 2) {
            const int right = x + 1 < Width ? Channels : 0;
            // Goes through the four channels of one pixel. Premultiplied colours can be averaged
            // plainly, since clear pixels add none. Adding 2 rounds: 1, 2, 2 and 2 make 9 / 4,
            // which is 2.
            for (int i = x * Channels; i < (x + 1) * Channels; ++i)
                *to++ = static_cast<std::uint8_t>((upper[i] + upper[i + right] + lower[i] + lower[i + right] + 2) / 4);
        }
    }
    return half;
}

Texture::Texture(int pixelsWide, int pixelsHigh, std::string_view pngBytes, const PackPart* laterPart)
    : width(pixelsWide), height(pixelsHigh), png(pngBytes), later(laterPart) {}

// Starts with no rows, so that GrowTo adds them all and stamps them with revision 1;
// ChangedSince(0) then reports the whole texture.
Texture::Texture(int pixelsWide, int pixelsHigh) : width(pixelsWide), height(0), later(nullptr) {
    GrowTo(pixelsHigh);
}

bool Texture::IsIn() const {
    return !later || later->In;
}

std::uint8_t* Texture::PaintRow(int y) {
    // The row is stamped now, not when it is written to, so ask again for each round of painting.
    // The pointer does not outlast GrowTo, which may move the bytes.
    At(rowRevisions, y) = ++revision;
    return &At(coverage, y * width);
}

void Texture::GrowTo(int pixelsHigh) {
    height = std::max(height, pixelsHigh);
    coverage.resize(static_cast<std::size_t>(width * height));
    // Only added rows get the new stamp; resize leaves the old ones alone. The width never
    // changes, so old pixels keep their place.
    rowRevisions.resize(static_cast<std::size_t>(height), ++revision);
}

void Texture::Clear() {
    std::fill(coverage.begin(), coverage.end(), 0);
    std::fill(rowRevisions.begin(), rowRevisions.end(), ++revision);
}

Texture::Rows Texture::ChangedSince(int earlierRevision) const {
    Rows rows{0, Count(rowRevisions)};
    // Narrows from both ends, so unchanged rows between changed ones are included: stamps 1, 5, 2,
    // 6, 1 since revision 4 give First 1 and End 4. When nothing has changed, First meets End and
    // the span is empty.
    while (rows.First < rows.End && At(rowRevisions, rows.First) <= earlierRevision)
        ++rows.First;
    while (rows.First < rows.End && At(rowRevisions, rows.End - 1) <= earlierRevision)
        --rows.End;
    return rows;
}

Bitmap Texture::Read() const {
    return png.empty() ? ReadPainted({0, height}) : decode(png);
}

Bitmap Texture::ReadPainted(Rows rows) const {
    Bitmap bitmap = blank(width, rows.End - rows.First);
    const std::uint8_t* from = coverage.data() + rows.First * width;
    // The same coverage goes into all four bytes, which is white in premultiplied alpha and so can
    // take the quad's colour.
    for (std::size_t i = 0; i < bitmap.Bytes.size(); ++i)
        bitmap.Bytes[i] = from[i / Channels];
    return bitmap;
}

} // namespace Ravelnor::Engine
