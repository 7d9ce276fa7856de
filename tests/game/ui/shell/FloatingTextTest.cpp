#include "engine/text/WorldLabel.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/ui/ScreenLayout.h"
#include "game/battle/combat/CombatText.h"
#include "game/battle/party/Party.h"
#include "game/battle/visuals/WorldEnergyBar.h"
#include "game/ui/shell/ShellScene.h"

#include <gmock/gmock.h>

namespace Ravelnor::CurrentGame {
namespace {

/// The game with two heroes standing side by side, as in the front line, in a battle that goes on.
class FloatingTextTest : public ShellScene {
protected:
    FloatingTextTest() {
        for (int index : {0, 1})
            if (Leveler& each = hero(index); !each.IsActive)
                each.SetLevel(1, true, true);
        party().RemoveAll(false, false, true);
        party().Add(hero(0), 200, true, true);
        party().Add(hero(1), 300, true, true);
        Play(2);
    }

    Party& party() { return *director().HeroesActive; }
    Leveler& hero(int index) { return *At(director().Heroes, index); }

    /// Every pair of world texts that run into each other, one a line.
    std::string overlaps() {
        std::string lines;
        for (const LayoutFault& fault : UI::CheckFloatingTexts())
            lines += fault.Line() + "\n";
        return lines;
    }
};

TEST_F(FloatingTextTest, TextsThatComeTogetherNeverRunIntoEachOther) {
    // A critical hit says so and gives its number at once; a second hit lands while the first still rises, and an
    // effect word and a heal follow.
    ShowDamageText(hero(0), 41, true);
    EXPECT_EQ(overlaps(), "");
    Play(0.1f);
    ShowDamageText(hero(0), 12345, true);
    ShowEvadeText(hero(0));
    ShowHealText(hero(0), 7, false);
    EXPECT_EQ(overlaps(), "");
    // The neighbour's texts, as wide as can be, keep clear of them too.
    ShowResistText(hero(1), AttributeValue::WeaponType_Bludgeoning);
    ShowDamageText(hero(1), 1.23e45, true);
    for (int step = 0; step < 12; ++step) {
        EXPECT_EQ(overlaps(), "") << "after " << step * 0.1f << " s";
        Play(0.1f);
    }
}

TEST_F(FloatingTextTest, OnceTheTextsAreGoneTheNextStartsWhereTheFirstDid) {
    const float first = EnergyBarOf(hero(0))->ShowText("first", {}, 0, 0).Owner().LocalPosition().Y;
    EXPECT_GT(EnergyBarOf(hero(0))->ShowText("second", {}, 0, 0).Owner().LocalPosition().Y, first);
    Play(1.5f);
    EXPECT_FLOAT_EQ(EnergyBarOf(hero(0))->ShowText("third", {}, 0, 0).Owner().LocalPosition().Y, first);
}

TEST_F(FloatingTextTest, ARisingTextStaysWhereItAppearedAndReadsOnAnUprightScreen) {
    WorldEnergyBar& bar = *EnergyBarOf(hero(0));
    WorldLabel& number = bar.ShowText("-41", {}, 0, 0);
    EXPECT_EQ(overlaps(), "") << "the battlefield of an upright phone draws it too small";
    // The unit steps forward: its text does not go with it into the texts of the unit ahead.
    const Vec2 shown = number.Owner().Position();
    bar.Owner().SetLocalPosition(bar.Owner().LocalPosition() + Vec2{0.5f, 0});
    EXPECT_FLOAT_EQ(number.Owner().Position().X, shown.X);

    number.Owner().SetLocalScale(number.Owner().LocalScale() * 0.5f);
    EXPECT_THAT(overlaps(), testing::HasSubstr("the floating text \"-41\" is drawn at"));
}

TEST_F(FloatingTextTest, TheCheckNamesTextsThatRunIntoEachOther) {
    WorldLabel& first = EnergyBarOf(hero(0))->ShowText("critical!", {}, 0, 3);
    WorldLabel& second = EnergyBarOf(hero(0))->ShowText("-41", {}, 0, 3);
    second.Owner().SetLocalPosition(first.Owner().LocalPosition());
    EXPECT_THAT(overlaps(), testing::HasSubstr("\"critical!\" runs into \"-41\""));
    second.Tint.A = 0;
    EXPECT_EQ(overlaps(), "");
    // A text of two lines is named on one, as every other fault names a text.
    first.SetText("melee\nimmune!");
    second.Tint.A = 1;
    EXPECT_THAT(overlaps(), testing::HasSubstr("\"melee immune!\" runs into \"-41\""));
}

} // namespace
} // namespace Ravelnor::CurrentGame
