#include "ChestScene.h"

#include "engine/canvas/Inspection.h"
#include "engine/canvas/LayoutCheck.h"

namespace Ravelnor::CurrentGame {
namespace {

struct Shape {
    const char* Name;
    Screen Display;
};

// The common phone, the narrowest canvas of a tall phone, a broad tablet and a desktop window.
const Shape Shapes[] = {
    {"Phone916", {540, 960}}, {"Phone1839", {540, 1170}}, {"Tablet34", {720, 960}}, {"Window169", {960, 540}}};

class ChestLayoutTest : public ChestScene, public testing::WithParamInterface<Shape> {
protected:
    ChestLayoutTest() : ChestScene(GetParam().Display) {}

    /// Nothing of the dialog is cut off, off the screen or, for a control, covered; and the layout check agrees.
    void expectFits(std::string_view dialog, const std::string& showing) {
        ExpectReadable(dialog, showing);
        ExpectNoFaults(dialog, showing);
    }
};

TEST_P(ChestLayoutTest, TheListAndTheOpeningPageFitWithTheirLongestWords) {
    hold(ChestId::Stars6, 12);
    hold(ChestId::Premium3, 1234);
    chests().ChestViewType = ChestViewType::Main;
    ShowAndSettle(chests());
    expectFits("Chests", "the list, the daily chest waiting");

    open(ChestId::Stars6);
    expectFits("Chests", "a chest to open");
    EXPECT_EQ(text("Heading"), "Reliquary of the Starless Vault");

    // An item, then the currency of the third.
    press();
    expectFits("Chests", "an item");
    press();
    press();
    expectFits("Chests", "a currency");
}

TEST_P(ChestLayoutTest, TheChestDialogFitsForSaleAndToDescribe) {
    chestInfo().Chest = chest(ChestId::Premium3);
    chestInfo().AllowPurchase = true;
    ShowAndSettle(chestInfo());
    expectFits("Chest Info", "for sale");
    chestInfo().Hide(0);
    Play(AnimationsDone);
    chestInfo().AllowPurchase = false;
    chestInfo().Chest = chest(ChestId::Premium2);
    ShowAndSettle(chestInfo());
    expectFits("Chest Info", "described");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ChestLayoutTest, testing::ValuesIn(Shapes),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Ravelnor::CurrentGame
