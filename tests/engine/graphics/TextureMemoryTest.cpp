/*
 * Checks the choice of textures to free when memory is short, with plain numbers and without a
 * device. PicturesToFree gets what is held, the present time, a budget and the size about to be
 * added, and answers with positions in the list it was given. IsUnusedFor is the test of age,
 * which needs both enough seconds and enough frames to have passed.
 */
#include "engine/graphics/TextureMemory.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Ravelnor::Engine {
namespace {

using testing::ElementsAreArray;

constexpr std::size_t MB = 1'000'000;

// One row of the table. A held picture is given as its size, the second and frame in which it was
// last drawn and, where set, a mark that it was let go of. Freed lists positions in Held, in the
// order in which they should go.
struct Case {
    std::string Name;
    std::vector<HeldPicture> Held;
    DrawnAt Now;
    std::size_t Incoming;
    std::vector<std::size_t> Freed;
};

TEST(TextureMemoryTest, MakesRoomFromWhatHasGoneUnusedLongest) {
    const std::size_t budget = 48 * MB;
    // Held and incoming sizes are added and pictures go until the sum is within 48 MB; exactly 48
    // still fits. In the fourth row 50 + 25 = 75, so three of 10 MB must go, oldest first, to
    // reach 45. The budget is no hard limit: where 90 MB are held and only one picture of 30 is
    // old enough, 60 MB stay.
    const std::vector<Case> cases = {
        {"within the budget, nothing goes however old",
         {{20 * MB, {0, 0}}, {20 * MB, {0, 0}}},
         {500, 9000},
         8 * MB,
         {}},
        {"room is made for what is about to go up", {{20 * MB, {0, 0}}, {20 * MB, {0, 0}}}, {500, 9000}, 9 * MB, {0}},
        {"the longest unused first, only as many as needed",
         {{10 * MB, {90, 900}}, {10 * MB, {10, 100}}, {10 * MB, {50, 500}}, {20 * MB, {100, 999}}},
         {100, 1000},
         5 * MB,
         {1}},
        {"on until the rest fits",
         {{10 * MB, {90, 900}}, {10 * MB, {10, 100}}, {10 * MB, {50, 500}}, {20 * MB, {100, 999}}},
         {100, 1000},
         25 * MB,
         {1, 2, 0}},
        {"what was drawn within the second stays, though many frames ago",
         {{30 * MB, {99.5, 100}}, {30 * MB, {10, 900}}},
         {100, 1000},
         0,
         {1}},
        // A frame that comes seconds after the one before: what that one drew is drawn again in a moment.
        {"what the frame before drew stays, though seconds ago",
         {{30 * MB, {40, 999}}, {30 * MB, {50, 1000}}, {30 * MB, {10, 998}}},
         {100, 1000},
         0,
         {2}},
        {"fewer than needed when no more are unused",
         {{30 * MB, {10, 999}}, {30 * MB, {10, 900}}},
         {100, 1000},
         0,
         {1}},
        {"nothing held", {}, {100, 1000}, 60 * MB, {}},
        // The battlefield has just left a place: its layers were drawn in the frame before, as the next place's come.
        {"what was let go of goes, though drawn in the frame before",
         {{5 * MB, {99.9, 999}, true}, {20 * MB, {99.9, 999}}, {5 * MB, {99.9, 999}, true}, {15 * MB, {100, 1000}}},
         {100, 1000},
         10 * MB,
         {0, 2}},
        {"what went unused longer goes before what was let go of",
         {{10 * MB, {99.9, 999}, true}, {30 * MB, {100, 1000}}, {10 * MB, {20, 200}}},
         {100, 1000},
         5 * MB,
         {2}},
        {"what was let go of stays while there is room", {{10 * MB, {99.9, 999}, true}}, {100, 1000}, 5 * MB, {}},
    };
    // The comparison includes the order, so freeing the right pictures in the wrong sequence fails
    // as well.
    for (const Case& each : cases)
        EXPECT_THAT(PicturesToFree(each.Held, each.Now, budget, each.Incoming), ElementsAreArray(each.Freed))
            << each.Name;
}

// Last drawn at second 10 in frame 100. At second 131, 121 seconds have passed, more than the 120
// asked for; at 130 exactly 120 have, which is not enough. Two frames must have passed too, so
// frame 102 counts and 101 does not.
TEST(TextureMemoryTest, UnusedTimeCountsInSecondsAndFrames) {
    const HeldPicture picture{MB, {10, 100}};
    EXPECT_TRUE(IsUnusedFor(picture, {131, 102}, 120));
    EXPECT_FALSE(IsUnusedFor(picture, {130, 5000}, 120)) << "many frames, too few seconds";
    EXPECT_FALSE(IsUnusedFor(picture, {9000, 101}, 120)) << "many seconds, but drawn in the frame before";
    EXPECT_FALSE(IsUnusedFor(picture, {9000, 100}, 120)) << "drawn in this frame";
}

} // namespace
} // namespace Ravelnor::Engine
