#include "game/director/DirectorTest.h"
#include "game/ui/widgets/StringHelpers.h"

namespace Ravelnor::CurrentGame {
namespace {

/// What the gear detail says of a bonus that is not yet worn, as it words one with a factor.
std::string WordsOf(const Unlockable& bonus) {
    AttributeList attributes = bonus.StatModifier.Attributes;
    attributes.front().StatType = bonus.StatModifier.StatType;
    attributes.front().ValueNumber = 1.5;
    return StringHelpers::GetBonusesAgainst(attributes, true, false, true) +
           StringHelpers::GetBonusesFor(attributes, true, true, true) +
           StringHelpers::GetBonusesResistance(attributes, false, true);
}

// A tag without words of its own would show its bare enumerator, or nothing at all.
TEST_F(DirectorTest, EveryScopedBonusOfEveryItemReadsAsPlainWords) {
    int worded = 0;
    for (const auto& list : {Director().Gear, Director().GearEnemies})
        for (const Ref<Leveler>& item : list)
            for (const Ref<Unlockable>& bonus : item->GetUnlockables()) {
                if (bonus->StatModifier.Attributes.empty())
                    continue;
                const std::string words = WordsOf(*bonus);
                EXPECT_TRUE(!words.empty() && words.find('_') == std::string::npos)
                    << item->Id << " " << bonus->Id << ": \"" << words << "\"";
                ++worded;
            }
    EXPECT_GT(worded, 200);
}

} // namespace
} // namespace Ravelnor::CurrentGame
