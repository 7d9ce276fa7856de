#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"
#include "playtest/Photographer.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

namespace Ravelnor::Playtest {
namespace {

using namespace Engine;

constexpr int Side = 4;

int shadeOfPage(int page) {
    return 20 + 15 * page;
}

/// A page of one shade of coverage, so that a picture tells which page it came from.
std::unique_ptr<Texture> pageOfShade(int shade) {
    auto made = std::make_unique<Texture>(Side, Side);
    for (int y = 0; y < Side; ++y)
        std::fill_n(made->PaintRow(y), Side, static_cast<std::uint8_t>(shade));
    return made;
}

/// A GL device to draw on, where the machine has one; the tests are skipped where it has none.
class RendererTest : public testing::Test {
protected:
    void SetUp() override {
        try {
            photographer = std::make_unique<Photographer>();
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << error.what();
        }
    }

    std::unique_ptr<Photographer> photographer;
};

// More pages than a draw call takes, in an order that moves each to another unit from one frame to the next, and pages
// put on the device between others that are bound already: each square must still show its own page.
TEST_F(RendererTest, EachQuadShowsItsOwnPageAsPagesMoveBetweenUnits) {
    std::vector<std::unique_ptr<Texture>> pages;
    for (int page = 0; page < DrawList::TexturesPerBatch + 4; ++page)
        pages.push_back(pageOfShade(shadeOfPage(page)));

    // Each page of the order in a square of its own, left to right.
    const auto draw = [&](const std::vector<int>& order) {
        DrawList list;
        list.Reset({static_cast<float>(Side * order.size()), Side});
        for (std::size_t i = 0; i < order.size(); ++i) {
            const float left = static_cast<float>(Side * i);
            list.AddRegion({pages.at(static_cast<std::size_t>(order[i])).get(), {{0, 0}, {Side, Side}}}, {},
                           {{left, 0}, {left + Side, Side}}, {1, 1, 1, 1});
        }
        const Bitmap shot = photographer->Shoot(list);
        for (std::size_t i = 0; i < order.size(); ++i)
            EXPECT_NEAR(shot.Bytes.at((Side / 2 * shot.Width + Side * i + Side / 2) * 4), shadeOfPage(order[i]), 1)
                << "square " << i << " of the order that begins with " << order[0];
    };
    std::vector<int> order(DrawList::TexturesPerBatch + 2);
    std::iota(order.begin(), order.end(), 0);
    draw(order);
    draw(order);
    std::reverse(order.begin(), order.end());
    draw(order);
    draw({0, 10, 1, 11, 2, 3, 4, 5, 6, 7, 8, 9});

    // A screenshot borrows the active unit for its own target: that unit must not be thought to hold what it held.
    std::iota(order.begin(), order.end(), 0);
    draw(order);
    draw({0, 9});
}

// A page let go of leaves the device at the end of a frame that did not draw it; drawn again, it is sent again and
// shows as before, and a page that a frame drew after it was let go of stays.
TEST_F(RendererTest, APageLetGoOfShowsWholeWhenDrawnAgain) {
    const auto left = pageOfShade(shadeOfPage(1));
    const auto other = pageOfShade(shadeOfPage(2));
    const auto shadeOf = [&](const Texture& page) {
        DrawList list;
        list.Reset({Side, Side});
        list.AddRegion({&page, {{0, 0}, {Side, Side}}}, {}, {{0, 0}, {Side, Side}}, {1, 1, 1, 1});
        const Bitmap shot = photographer->Shoot(list);
        return static_cast<int>(shot.Bytes.at((Side / 2 * shot.Width + Side / 2) * 4));
    };
    EXPECT_NEAR(shadeOf(*left), shadeOfPage(1), 1);
    left->LetGo();
    EXPECT_NEAR(shadeOf(*other), shadeOfPage(2), 1);
    EXPECT_NEAR(shadeOf(*left), shadeOfPage(1), 1);
    other->LetGo();
    EXPECT_NEAR(shadeOf(*other), shadeOfPage(2), 1);
    EXPECT_NEAR(shadeOf(*other), shadeOfPage(2), 1);
}

} // namespace
} // namespace Ravelnor::Playtest
