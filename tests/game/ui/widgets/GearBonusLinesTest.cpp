#include "game/ui/widgets/StringHelpers.h"

#include "support/ProgressionTest.h"

namespace Ravelnor::CurrentGame {
namespace {

class GearBonusLinesTest : public ProgressionTest {};

// The gear detail words what an item's unlocked bonuses add up to. Global modifiers keep their factor in the global
// number, and a resistance with no stat type has no name to show.
TEST_F(GearBonusLinesTest, AnItemsUnlockedBonusesReadAsTheGearDetailPrintsThem) {
    for (const char* bonus : {"stout", "clever", "ward"})
        Owned(Banner(), bonus).Unlock(true);
    const AttributeList attributes = Banner().AttributesComputed();

    EXPECT_EQ(StringHelpers::GetBonusesFor(attributes, true, true, true) +
                  StringHelpers::GetBonusesAgainst(attributes, true, false, true) +
                  StringHelpers::GetBonusesResistance(attributes, false, true),
              "+50% extra hp for warriors\n"
              "+300% extra damage for mages\n"
              "1.5% against fire damage attacks\n");
    EXPECT_EQ(StringHelpers::GetBonusesFor(attributes, false, true, true), "+50% for warriors\n+300% for mages\n");
}

} // namespace
} // namespace Ravelnor::CurrentGame
