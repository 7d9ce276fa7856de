/*
 * Reads where a sprite lies on its atlas page and works out its measures in game units, and checks
 * whether the pages of several sprites have come in.
 */
#include "engine/graphics/Sprite.h"

#include <nlohmann/json.hpp>

namespace Ravelnor::Engine {

namespace {

struct Page : Asset {
    static constexpr std::string_view Kind = "page";

    // The size comes from the entry, so the PNG need not be decoded to build a page.
    Page(const Json& entry, Assets& assets)
        : Pixels(entry.at("width").get<int>(), entry.at("height").get<int>(), assets.Data(entry),
                 assets.PartOf(entry)) {}

    Texture Pixels;
};

Vec2 pairAt(const Json& numbers, std::size_t first = 0) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

} // namespace

Sprite::Sprite(const Json& entry, Assets& assets) {
    const Vec2 corner = pairAt(entry.at("rect"));
    const Vec2 pixels = pairAt(entry.at("rect"), 2);
    // The entry gives a corner and a size, while the region wants two corners.
    Region = {&assets.Get<Page>(entry.at("page").get<std::string>()).Pixels, {corner, corner + pixels}};

    Area.Min = -pairAt(entry.at("pivot"));
    Area.Max = Area.Min + pairAt(entry.at("size"));
    Painted.Min = Area.Min + pairAt(entry.at("offset"));
    // The density is in pixels per unit: 50 pixels at a density of 100 make 0.5 units.
    Painted.Max = Painted.Min + pixels / entry.at("density").get<float>();

    // Whole pixels seldom add up to the exact size. An edge within a pixel of it is not trimmed, or tiles would gape.
    const float pixel = Painted.Width() / pixels.X;
    const auto snap = [pixel](float& edge, float whole) {
        // With a pixel of 0.01, an edge at 0.995 moves to a whole of 1, and one at 0.98 stays as a
        // real trim.
        edge = std::abs(edge - whole) < 0.99f * pixel ? whole : edge;
    };
    snap(Painted.Min.X, Area.Min.X);
    snap(Painted.Min.Y, Area.Min.Y);
    snap(Painted.Max.X, Area.Max.X);
    snap(Painted.Max.Y, Area.Max.Y);

    if (const auto border = entry.find("border"); border != entry.end()) {
        const Vec2 leftTop = pairAt(*border), rightBottom = pairAt(*border, 2);
        Border = {leftTop.X, leftTop.Y, rightBottom.X, rightBottom.Y};
    }
}

bool PicturesAreIn(std::span<const Sprite* const> pictures) {
    bool allIn = true;
    // Goes on past the first missing picture, so that the parts of the others are hurried too.
    // Null entries are skipped and hold nothing up.
    for (const Sprite* picture : pictures)
        if (picture && !picture->IsIn()) {
            // LaterPart is not null here, because a texture without one counts as in.
            Assets::Current().Hurry(*picture->Region.Source->LaterPart());
            allIn = false;
        }
    return allIn;
}

} // namespace Ravelnor::Engine
