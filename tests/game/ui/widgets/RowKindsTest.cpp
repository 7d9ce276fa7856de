/*
 * Checks what rows show: their texts, prices, icons, tints and whether the buy button can be
 * pressed. The first tests skip the row and pass made-up unlockables straight to
 * UpgradeDescription, which turns placeholders into words. The others build rows on the game's
 * content, change a hero, a balance, a boost or the director, and read the row again. Some changes
 * must reach the row by themselves, through events, and there the tests leave out Refresh;
 * elsewhere they call it. Expected texts with numbers from the content are put together with the
 * same formatting helpers the game offers.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/utilities/AdManager.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/Timer.h"
#include "game/ui/widgets/EveryRowScene.h"
#include "game/ui/widgets/StringHelpers.h"
#include "game/world/ConstantsManager.h"
#include "services/local/LocalAds.h"

#include <gmock/gmock.h>

namespace Ravelnor::CurrentGame {
namespace {

using Kind = PercentageShowType;

/// Rows of upgrades, items, boosts and store products, as the game's own content draws them.
class RowKindsTest : public EveryRowScene {
protected:
    StatType& statType(std::string_view code) { return Find<StatType>("Game Objects/Stat Types/" + std::string(code)); }

    /// An unlockable of its own, for the description's placeholders.
    Unlockable& scratch(std::string description, std::string_view stat, float multiple, AttributeList attributes = {},
                        bool global = false) {
        // The counter is shared with timer(), so each object made in a test gets a name of its
        // own: a first unlockable is "Scratch 1" and a timer made after it "Timer 2".
        Unlockable& made = Make<Unlockable>("Scratch " + std::to_string(++made_));
        made.Description = std::move(description);
        // An empty stat code leaves StatType unset, which is how the table below tries an upgrade
        // that has no stat to name.
        if (!stat.empty())
            made.StatModifier.StatType = statType(stat);
        made.StatModifier.Multiple = multiple;
        made.StatModifier.Attributes = SharedAttributes(std::move(attributes));
        made.StatModifier.IsGlobal = global;
        return made;
    }
    Timer& timer(float seconds) {
        Timer& made = Make<Timer>("Timer " + std::to_string(++made_));
        made.DefaultDuration = seconds;
        return made;
    }

    int made_ = 0;
};

TEST_F(RowKindsTest, AnUpgradeDescriptionPutsItsPlaceholdersIntoWords) {
    using V = AttributeValue;
    const auto tag = [](V value) { return Attribute(value); };
    // Template is the description as authored and Reads the exact text it must become. The fields
    // between them fill the stat modifier, on which the wording depends.
    struct Case {
        const char* Template;
        const char* Stat;
        float Multiple;
        AttributeList Attributes;
        bool Global;
        const char* Reads;
    };
    // For CoolDownTime the change is that of the inverse factor: 1.25 gives 1 / 1.25 = 0.8, so
    // -20%, and 0.8 gives 1.25, so +25%. Other stats use the factor itself, so 1.25 on Damage is
    // +25%. The @WHO@ cases show that the effect and target tags outrank the global flag: a global
    // buff on the caster still reads "for this hero", and a global debuff without a multiple
    // target reads "for a single enemy". The flag alone gives "for all heroes".
    const Case cases[] = {
        {"Increases @ATTNAME@ @BYAMOUNT@ @WHO@.", "Damage", 1.5f, {}, true, "Increases damage by 50% for all heroes."},
        {"@AMOUNT@", "CoolDownTime", 1.25f, {}, false, "-20%"},
        {"@AMOUNT@", "CoolDownTime", 0.8f, {}, false, "+25%"},
        {"@AMOUNT@", "CoolDownTime", 1.5f, {}, false, "-33.3%"},
        {"@AMOUNT@", "Damage", 1.25f, {}, false, "+25%"},
        {"@AMOUNT@", "Damage", 0.8f, {}, false, "-20%"},
        {"@AMOUNT@", "Damage", 1, {}, false, "0%"},
        {"@DAMAGE@", "Damage", 3, {}, false, "3x damage"},
        {"Heals @DAMAGE@ @DURATION@.", "HP", 0.3f, {tag(V::EffectType_Heal)}, false, "Heals 30% max HP."},
        {"@ATT@ and @ATTNAME@", "Damage", 2, {}, false, "DMG and damage"},
        {"@ATT@", "Production", 2, {}, false, "PRD"},
        {"@WHO@", "Damage", 2, {tag(V::EffectType_Buff), tag(V::DamageType_SelfTarget)}, true, "for this hero"},
        {"@WHO@", "Damage", 2, {tag(V::EffectType_Buff), tag(V::DamageType_MultipleTarget)}, false, "for all heroes"},
        {"@WHO@", "Damage", 2, {tag(V::EffectType_Buff)}, false, "for a hero"},
        {"@WHO@",
         "Damage",
         2,
         {tag(V::EffectType_Debuff), tag(V::DamageType_MultipleTarget)},
         false,
         "for all enemies"},
        {"@WHO@", "Damage", 2, {tag(V::EffectType_Debuff)}, true, "for a single enemy"},
        {"@WHO@", "Damage", 2, {}, false, "for this hero"},
        {"Hits.@NEWLINE@Hard. @COOLDOWN@.", "Damage", 2, {}, false, "Hits.\nHard."},
        {"Ends...", "Damage", 2, {}, false, "Ends.."},
        // What is missing leaves empty only the words that need it.
        {"Bleeds for @TRIGGERDAMAGE@ @TRIGGERDURATION@, @ATTSPECIAL@.", "Damage", 2, {}, false, "Bleeds for , ."},
        {"[@ATT@@ATTNAME@]", "", 2, {}, false, "[]"},
    };
    for (const Case& each : cases) {
        // Every case gets a fresh unlockable, so no tag, stat or timer of one case can colour the
        // next.
        Unlockable& upgrade = scratch(each.Template, each.Stat, each.Multiple, each.Attributes, each.Global);
        EXPECT_EQ(UIGenericInfoBarPartial::UpgradeDescription(upgrade), each.Reads) << each.Template;
    }
}

TEST_F(RowKindsTest, TimersAndTheEffectSetOffReadAsDurationsAndCoolDowns) {
    Unlockable& heal =
        scratch("Heals @DAMAGE@ @DURATION@. @COOLDOWN@.", "HP", 0.3f, {Attribute(AttributeValue::EffectType_Heal)});
    // The timers are what fill @DURATION@ and @COOLDOWN@; without them both stay empty, as in the
    // table above. A heal is spread "over" its 10 seconds, whereas the stun further down lasts
    // "for" 4.
    heal.TimerInfo.DurationTimer = timer(10);
    heal.TimerInfo.CoolDownTimer = timer(30);
    EXPECT_EQ(UIGenericInfoBarPartial::UpgradeDescription(heal), "Heals 30% max HP over 10 seconds. 30 second CD.");

    // This effect needs no description of its own: the stun reads its factor and its timer through
    // TriggersUnlockable. The one factor of 0.5 appears in two forms, "0.5x damage" for
    // @TRIGGERDAMAGE@ and "by 50%" for @TRIGGERBYAMOUNT@.
    Unlockable& bleed = scratch("", "Damage", 0.5f, {Attribute(AttributeValue::EffectType_Damage)});
    bleed.TimerInfo.DurationTimer = timer(2.5f);
    Unlockable& stun =
        scratch("Stuns @DURATION@ and bleeds @TRIGGERDAMAGE@ @TRIGGERDURATION@, @TRIGGERBYAMOUNT@.", "Damage", 2);
    stun.TimerInfo.DurationTimer = timer(4);
    stun.TriggersUnlockable = bleed;
    EXPECT_EQ(UIGenericInfoBarPartial::UpgradeDescription(stun),
              "Stuns for 4 seconds and bleeds 0.5x damage over 2.5 seconds, by 50%.");
}

TEST_F(RowKindsTest, BonusTagsReadAsLinesWithTheAuthoredFactorAndAreLeftAsTheyWere) {
    Attribute against(AttributeName::BonusAgainst, AttributeValue::RaceType_Undead);
    Unlockable& edge = scratch("@ATTSPECIAL@", "Damage", 1.5f, {against}, true);
    // The expected text comes from a copy of the tag, completed with the two things the
    // description has to supply: the stat of the modifier and its factor of 1.5.
    AttributeList expected = {against};
    expected.front().StatType = statType("Damage");
    expected.front().ValueNumberGlobal = 1.5;
    EXPECT_EQ(UIGenericInfoBarPartial::UpgradeDescription(edge),
              StringHelpers::GetBonusesAgainst(expected, true, true, false) +
                  StringHelpers::GetBonusesResistance(expected, true, false));
    // Both sides of the comparison above would also match if they were empty, so this makes sure
    // there is a text at all.
    EXPECT_FALSE(UIGenericInfoBarPartial::UpgradeDescription(edge).empty());
    // The factor and the stat belong only in the text. Had they been written into the unlockable's
    // own tag, it would now hold 1.5 and a stat instead of 1 and none.
    EXPECT_EQ(edge.StatModifier.Attributes[0].ValueNumberGlobal, 1);
    EXPECT_FALSE(edge.StatModifier.Attributes[0].StatType);
}

TEST_F(RowKindsTest, AnUpgradeRowSaysWhatItWaitsForWhatItCostsAndWhenItIsDone) {
    Leveler& hero = Require(FindById(director().Heroes, "HU3"));
    hero.SetLevel(10, true, true);
    Unlockable& forSale = Require(FindById(hero.GetUnlockables(), "base1"));
    Unlockable& levelLocked = Require(FindById(hero.GetUnlockables(), "base2"));
    // These two checks pin the content the test depends on: one upgrade due exactly at the hero's
    // level and one due later.
    ASSERT_EQ(forSale.UnlockLevel, 10);
    ASSERT_GT(levelLocked.UnlockLevel, 10);
    // Takes the first upgrade of the second prestige leveler that unlocks by itself and has not
    // done so yet. Require ends the test if the content holds none.
    Unlockable* ranked = nullptr;
    for (const Ref<Unlockable>& each : hero.PrestigeLevelers.at(1)->GetUnlockables())
        if (!ranked && each->AutoUnlock && !each->Unlocked)
            ranked = each.Get();
    Unlockable& rankLocked = Require(ranked);

    UIGenericInfoBarPartial& rank = upgradeRow(hero, rankLocked);
    EXPECT_EQ(rank.Kind(), InfoBarType::Upgrade);
    // An upgrade from a prestige leveler waits for a rank, one of the hero's own for a level, and
    // the first word of the text tells them apart.
    EXPECT_EQ(rank.TxtMisc->Text(), "Rank\n" + std::to_string(rankLocked.UnlockLevel));
    EXPECT_TRUE(shown(*rank.LockedOverlay));
    EXPECT_FALSE(rank.BtnBuy->Interactable());
    EXPECT_EQ(rank.TxtName->Text(), rankLocked.UnlockableName);

    UIGenericInfoBarPartial& level = upgradeRow(hero, levelLocked);
    EXPECT_EQ(level.TxtMisc->Text(), "Level\n" + std::to_string(levelLocked.UnlockLevel));
    EXPECT_FALSE(shown(*level.TxtPrice));

    UIGenericInfoBarPartial& sale = upgradeRow(hero, forSale);
    const double price = hero.GetCostsForUnlockableGlobal(forSale).front()->ValueComputedGlobal();
    EXPECT_EQ(sale.TxtPrice->Text(), DoubleExtensions::ToStringShort(price, false));
    EXPECT_EQ(sale.CurrentPrice(), price);
    EXPECT_FALSE(shown(*sale.LockedOverlay));
    EXPECT_FALSE(sale.BtnBuy->Interactable()) << "no gold";
    // The currency is taken from the row, so the balance changed is the one it charges. No Refresh
    // follows: the row has to hear of the new balance itself, and a balance equal to the price
    // must open the button.
    balance(sale.StatPrice->Code()).SetValue(price, true, false);
    EXPECT_TRUE(sale.BtnBuy->Interactable()) << "refreshed by the currency, and the exact price will do";
    EXPECT_EQ(sale.TxtDescription->Text(), UIGenericInfoBarPartial::UpgradeDescription(forSale));

    // Again without Refresh: unlocking the upgrade must by itself turn the row into a finished
    // one, with no price and no button image.
    forSale.Unlock(true);
    EXPECT_EQ(sale.TxtMisc->Text(), "Active");
    EXPECT_FALSE(sale.BtnBuyImage->Enabled);
    EXPECT_FALSE(shown(*sale.TxtPrice));
}

TEST_F(RowKindsTest, ALevelledUpgradeOffersItsNextLevelUntilItHasNoMore) {
    Leveler& essence = *director().EssenceUpgradesLeveler;
    Unlockable& upgrade = *essence.GetUnlockables().front();
    LevelerBase& levels = *upgrade.Leveler;
    UIGenericInfoBarPartial& row = upgradeRow(essence, upgrade);
    EXPECT_EQ(row.StatPrice->Code(), StatCode::ExtraCurrency5);
    // The price offered is that of a single further level, counted from the level the upgrade has
    // now.
    EXPECT_EQ(row.TxtPrice->Text(),
              DoubleExtensions::ToStringShort(levels.CostForMultipleLevelsGlobal(1, 0).ValueComputedGlobal(), false));
    EXPECT_EQ(row.IconCurrency->Picture, row.StatPrice->StatType->Icon);

    // At the highest level there is no next price, so price and currency icon must both disappear
    // and the button must close.
    levels.SetLevel(levels.MaxLevels, true, true);
    row.Refresh();
    EXPECT_EQ(row.TxtMisc->Text(), "Max\nLevel");
    EXPECT_FALSE(shown(*row.TxtPrice));
    EXPECT_FALSE(shown(*row.IconCurrency));
    EXPECT_FALSE(row.BtnBuy->Interactable());
}

TEST_F(RowKindsTest, AnItemRowListsItsPlainBonusesAndThenThoseItGivesWhenEquipped) {
    Leveler& item = *director().Gear.front();
    // The list holds references, so the changes below reach the item's own bonuses and show in its
    // row.
    UnlockableList bonuses = item.GetUnlockables();
    ASSERT_GE(bonuses.size(), 3u);
    // All bonuses are unlocked first and the surplus locked again further down, which leaves
    // exactly three known ones for the row to list whatever the item started with.
    for (const Ref<Unlockable>& each : bonuses)
        each->Unlock(false);
    // Rewrites a bonus completely, so that the expected text depends on the test and not on the
    // item's content. Leveler is cleared as well, so that no level of the bonus itself plays a
    // part.
    const auto make = [](Unlockable& bonus, std::string id, StatType& type, float multiple, AttributeList tags) {
        bonus.Id = std::move(id);
        bonus.Leveler = nullptr;
        bonus.StatModifier.StatType = type;
        bonus.StatModifier.Multiple = multiple;
        bonus.StatModifier.ModifyCostsOnly = false;
        bonus.StatModifier.Attributes = SharedAttributes(std::move(tags));
    };
    make(*bonuses[0], "plain", statType("Damage"), 1.25f, {});
    // The id decides where a bonus is listed: "ueb1" and "ueb2" go behind "E: ", while "plain"
    // comes before it as a sentence of its own.
    make(*bonuses[1], "ueb1", statType("Gold"), 1.1f, {});
    make(*bonuses[2], "ueb2", statType("Damage"), 1.5f,
         {Attribute(AttributeName::BonusAgainst, AttributeValue::RaceType_Undead),
          Attribute(AttributeName::BonusResistance, AttributeValue::DamageType_Fire)});
    for (std::size_t i = 3; i < bonuses.size(); ++i) {
        bonuses[i]->Id = "other" + std::to_string(i);
        bonuses[i]->Lock(false);
    }

    UIGenericInfoBarPartial& row =
        newRow([&](UIGenericInfoBarPartial& shown) { shown.Leveler = item; }, SelectModeType::Items);
    EXPECT_EQ(row.Kind(), InfoBarType::Item);
    // A copy again, so the item's tags stay untouched. Unlike the upgrade descriptions, which fill
    // ValueNumberGlobal, an item's row uses ValueNumber, with the multiple the item itself works
    // out for the bonus.
    AttributeList third = bonuses[2]->StatModifier.Attributes;
    third.front().StatType = statType("Damage");
    third.front().ValueNumber = item.GetUnlockableMultiple(*bonuses[2], nullptr, StatCode::Damage, false);
    const std::string plain =
        "+" +
        DoubleExtensions::ToStringPercent(item.GetUnlockableMultiple(*bonuses[0], nullptr, StatCode::Damage, false),
                                          Kind::Increase) +
        " DMG. ";
    const std::string gold =
        "+" +
        DoubleExtensions::ToStringPercent(item.GetUnlockableMultiple(*bonuses[1], nullptr, StatCode::Gold, false),
                                          Kind::Increase) +
        " G";
    // The whole line has the form "+x% DMG. E: +y% G, against, resistance." The third bonus has
    // tags, so it appears as its two tag texts and not as a further DMG percentage.
    EXPECT_EQ(row.TxtDescription->Text(), plain + "E: " + gold + ", " +
                                              StringHelpers::GetBonusesAgainst(third, true, false, false) + ", " +
                                              StringHelpers::GetBonusesResistance(third, false, false) + ".");
    EXPECT_EQ(row.TxtName->Text(), item.ReferenceName);
    EXPECT_EQ(row.TxtMisc->Text(), "Select");
    EXPECT_FALSE(shown(*row.TxtPrice));

    row.SetSelected(true);
    row.Refresh();
    EXPECT_EQ(row.TxtMisc->Text(), "Remove");
}

TEST_F(RowKindsTest, AProductRowShowsItsPriceAndSellsGoldOnceAndOnlyToAParty) {
    UIGenericInfoBarPartial& money = productRow("gems_small");
    EXPECT_EQ(money.TxtPrice->Text(), product("gems_small").PriceText());
    EXPECT_FALSE(shown(*money.IconCurrency));
    // A price in money has no currency icon beside it, and the text moves 8 units to the left of
    // its default position.
    const Vec2 shifted = money.DefaultPositionTxtPrice() + Vec2{-8, 0};
    EXPECT_EQ(money.TxtPrice->Owner().LocalPosition(), shifted);
    EXPECT_EQ(money.CurrentPrice(), 4.99);

    UIGenericInfoBarPartial& gold = productRow("gold_chest");
    EXPECT_EQ(gold.TxtPrice->Text(), "250");
    EXPECT_TRUE(shown(*gold.IconCurrency));
    // Only the beginning is compared, because the amount depends on the party and the product's
    // own words follow it.
    EXPECT_THAT(gold.TxtDescription->Text(),
                testing::StartsWith(DoubleExtensions::ToStringShort(director().GoldPackAmount(), false) + " gold"));
    EXPECT_TRUE(gold.BtnBuy->Interactable());

    director().GoldBuysThisReset = 1;
    gold.Refresh();
    EXPECT_FALSE(gold.BtnBuy->Interactable());
    EXPECT_EQ(gold.IconCurrency->Tint.A, UIGenericInfoBarPartial::DimmedAlpha);
    // Set back to 0 so that the empty party alone accounts for the closed button in the last part.
    director().GoldBuysThisReset = 0;

    director().HeroesActive->RemoveAll(false, false, true);
    gold.Refresh();
    EXPECT_THAT(gold.TxtDescription->Text(), testing::StartsWith("0 gold"));
    EXPECT_FALSE(gold.BtnBuy->Interactable()) << "a pack would be worth nothing";
}

TEST_F(RowKindsTest, OwnedPermanentBoostsCannotBeBoughtAgainNorCanTheBoostsTheyRun) {
    // Set before any row is built, so the rows take it into account from their first drawing and
    // need no Refresh.
    director().HasPermanentBoosts = true;
    UIGenericInfoBarPartial& favour = productRow(ConstantsManager::IAPProductID::PermanentBoosts());
    UIGenericInfoBarPartial& gems = productRow("gems_small");
    EXPECT_FALSE(favour.BtnBuy->Interactable());
    EXPECT_TRUE(gems.BtnBuy->Interactable());

    // The permanent boosts already run these three, so buying them would add nothing. B14 is not
    // among them and stays open, as does the gem pack above.
    for (const char* id : {"B01", "B03", "B05"})
        EXPECT_FALSE(boostRow(id).BtnBuy->Interactable()) << id;
    EXPECT_TRUE(boostRow("B14").BtnBuy->Interactable());
}

TEST_F(RowKindsTest, ABoostRowShowsItsPriceOrItsVideoOrItsGiftAndWhileItRunsItsTimeLeft) {
    UIGenericInfoBarPartial& haste = boostRow("B01");
    EXPECT_EQ(haste.Kind(), InfoBarType::Boost);
    EXPECT_EQ(haste.TxtPrice->Text(), DoubleExtensions::ToStringShort(boost("B01").Cost().ValueComputed(), false));
    EXPECT_TRUE(shown(*haste.IconCurrency));
    EXPECT_FALSE(shown(*haste.ExpiresContainer));
    EXPECT_FALSE(shown(*haste.BtnPause));
    EXPECT_EQ(haste.TxtDescription->Text(), effectOf("B01").Description);

    // The effect is started directly, not through the row, which must notice by itself: the
    // remaining time and the pause button appear without a Refresh.
    effectOf("B01").Use();
    EXPECT_TRUE(shown(*haste.ExpiresContainer));
    EXPECT_TRUE(shown(*haste.BtnPause));
    EXPECT_TRUE(shown(*haste.ImgPause));
    EXPECT_FALSE(shown(*haste.ImgPlay));
    effectOf("B01").Pause(true);
    // The picture shows what a tap will do, not the current state: the play sign while paused and
    // the pause sign while running.
    EXPECT_TRUE(shown(*haste.ImgPlay)) << "a tap resumes it";
    EXPECT_FALSE(haste.TxtExpires->Text().empty());

    // Neither a boost that counts while the game is closed nor the damage boost can be paused.
    for (const char* id : {"B04", "B05"}) {
        UIGenericInfoBarPartial& row = boostRow(id);
        effectOf(id).Use();
        EXPECT_TRUE(shown(*row.ExpiresContainer)) << id;
        EXPECT_FALSE(shown(*row.BtnPause)) << id;
    }

    UIGenericInfoBarPartial& gift = boostRow("B14");
    EXPECT_FALSE(shown(*gift.TxtPrice));
    EXPECT_EQ(gift.TxtMisc->Text(), "Get\nFree");
    // A gift has no price to dim, so while its effect is in use the dimmed "Get\nFree" text and
    // the closed button tell that it cannot be taken again.
    effectOf("B14").Use();
    EXPECT_FALSE(gift.BtnBuy->Interactable());
    EXPECT_EQ(gift.TxtMisc->Tint.A, UIGenericInfoBarPartial::DimmedAlpha);
}

TEST_F(RowKindsTest, AVideoBoostTakesAnotherVideoOnlyWhileAtMost9000SecondsAreLeft) {
    UIGenericInfoBarPartial& reel = boostRow("B03");
    Timer& duration = *effectOf("B03").TimerInfo.DurationTimer;
    EXPECT_TRUE(shown(*reel.IconMisc));
    EXPECT_FALSE(shown(*reel.TxtPrice));
    EXPECT_TRUE(reel.BtnBuy->Interactable());

    // The time limit matters only once the boost runs, so it is started before the timer is set by
    // hand. The button is closed at 9000.5 seconds and open at 9000 and at 100; its icon dims
    // along with it.
    effectOf("B03").Use();
    for (const auto& [left, open] : {std::pair{9000.5f, false}, {9000.0f, true}, {100.0f, true}}) {
        duration.SetTimeLeft(left);
        reel.Refresh();
        EXPECT_EQ(reel.BtnBuy->Interactable(), open) << left;
        EXPECT_EQ(reel.IconMisc->Tint.A, open ? 1 : UIGenericInfoBarPartial::DimmedAlpha) << left;
    }

    // The last round left 100 seconds on the timer, so time is no obstacle and the missing video
    // alone closes the button. Raising the event is what makes the row look again.
    Game().Use<Services::LocalAds>().HasContent = false;
    AdManager::Instance()->OnAdsUnavailable.Raise();
    EXPECT_FALSE(reel.BtnBuy->Interactable()) << "no video to be had";
}

} // namespace
} // namespace Ravelnor::CurrentGame
