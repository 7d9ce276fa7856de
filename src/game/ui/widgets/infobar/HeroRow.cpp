// How a list row draws a hero: in the hero list, with the price of its next levels, its hire price or the button that
// brings it into the party, and in the loadout selection, with a button that chooses it.

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/NumberText.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/ui/widgets/StringHelpers.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/WidgetParts.h"

namespace Ravelnor::CurrentGame {

using namespace WidgetParts;

namespace {

// The line break stacks the two words on the button.
constexpr const char* WordMakeActive = "Make\nActive";
constexpr const char* Separator = " / ";

std::string shortText(double value) {
    return DoubleExtensions::ToStringShort(value, false);
}

// A stat missing from the list counts as 0, so a hero without it shows a zero instead of failing
// on a null pointer.
double globalValueOf(const StatList& stats, StatCode code) {
    const Stat* stat = FindStat(stats, code);
    return stat ? stat->ValueComputedGlobal() : 0;
}

} // namespace

// Redraws the whole row. It shows the parts first and fills them afterwards, because the later
// steps hide again what this hero lacks, such as the guardian icon or the buy count.
void UIGenericInfoBarPartial::refreshHero() {
    GameSystems::Leveler& hero = *Leveler;
    // The cost stat is taken once, on the first refresh outside the selection modes, and kept
    // while StatPrice is set.
    if (!StatPrice && SelectModeType == SelectModeType::Null) {
        StatPrice = hero.Cost();
        followCurrency(true);
    }

    SetShown(DpsContainer, true);
    SetShown(TxtName, true);
    SetShown(TxtClass, true);
    SetShown(TxtDamageType, true);
    SetShown(IconGuardian, true);
    setHeroBuyFace();
    SetShown(TxtDescription, false);
    SetShown(IconMisc, false);
    SetShown(ExpiresContainer, false);
    SetShown(LockedOverlay, false);

    SetText(TxtName, StringHelpers::GetHeroName(hero));
    SetText(TxtClass, StringHelpers::GetRace(hero.Attributes) + " " + StringHelpers::GetClass(hero.Attributes));

    const bool selection = SelectModeType == SelectModeType::Heroes;
    // Choosing a hero costs nothing, so neither numbers nor currencies are consulted and the
    // button stays usable.
    if (selection) {
        SetShown(DpsContainer, false);
        SetShown(TxtBuyCount, false);
        if (BtnBuy)
            BtnBuy->SetInteractable(true);
        makePriceAvailable(true);
    } else {
        // The numbers must come before the availability: they set costForNumberOfLevelsToUse, the
        // count for which setHeroAvailability checks the currencies.
        setHeroNumbers(hero);
        setHeroAvailability(hero);
    }

    std::string damage = StringHelpers::GetPhysicalOrMagical(hero.Attributes) + Separator +
                         StringHelpers::GetMeleeOrRanged(hero.Attributes) + Separator +
                         StringHelpers::GetDamageType(hero.Attributes);
    if (selection)
        damage += Separator + StringHelpers::GetArmorType(hero.Attributes);
    // Above the hero's numbers there is room for one line, which shrinks on a narrow row rather than wrap onto them.
    if (TxtDamageType)
        TxtDamageType->Style.Wrap = selection;
    SetText(TxtDamageType, damage);
    setHeroGuardian(hero);
}

// Decides whether the button shows a price or a word; the price and its icon are never shown
// together with TxtMisc.
void UIGenericInfoBarPartial::setHeroBuyFace() {
    GameSystems::Leveler& hero = *Leveler;
    const bool rankOnly = GameManager::Instance()->RankOnlyMode;
    bool showPrice = false;
    if (SelectModeType == SelectModeType::Heroes) {
        SetText(TxtMisc, selectionWord());
    } else if (IsHeroInActiveParty) {
        // The same test stands in setHeroNumbers and refreshHeroAffordability. Change all three
        // together, or the price shown and the price computed drift apart.
        showPrice = hero.CurrentLevel < hero.MaxLevels && !rankOnly;
        if (!showPrice)
            SetText(TxtMisc, rankOnly ? "" : WordMaxLevel);
    } else {
        // A hired hero outside the party gets the word instead, which setHeroAvailability writes
        // later.
        showPrice = !hero.IsActive;
    }
    SetShown(TxtPrice, showPrice);
    SetShown(IconCurrency, showPrice);
    SetShown(TxtMisc, !showPrice);
}

void UIGenericInfoBarPartial::setHeroNumbers(GameSystems::Leveler& hero) {
    // A hero not yet hired has its damage per second worked out here from its global stats: damage
    // 30 with a cool-down of 1.5 gives 20. A cool-down of 0 gives 0 and avoids the division.
    if (!hero.IsActive) {
        SetShown(TxtBuyCount, false);
        const double coolDown = hero.CoolDownTimeCostGlobal().ValueComputedGlobal();
        const double damage = globalValueOf(hero.StatsGlobal(), StatCode::Damage);
        SetText(TxtDps, shortText(coolDown != 0 ? damage / coolDown : 0));
        SetText(TxtHP, shortText(globalValueOf(hero.StatsGlobal(), StatCode::HP)));
        currentPrice = hero.CostNextLevelGlobal().ValueComputedGlobal();
        SetText(TxtPrice, shortText(currentPrice));
        return;
    }

    SetText(TxtDps, shortText(GetDps(hero)));
    SetText(TxtHP, shortText(globalValueOf(hero.StatsGlobal(), StatCode::HP)));
    const bool priced =
        IsHeroInActiveParty && hero.CurrentLevel < hero.MaxLevels && !GameManager::Instance()->RankOnlyMode;
    // These two fields record what the row was drawn with, and refreshHeroAffordability compares
    // them with the hero's present state.
    showsHeroPrice = priced;
    heroCapShown = hero.MaxLevels;
    if (!priced) {
        SetShown(TxtBuyCount, false);
        return;
    }
    // The bulk price is a working stat that the next question overwrites: its number is taken at once.
    if (CostForNumberOfLevels == BuyMaximum) {
        // The wallet is the currency with the same code as the hero's cost, or null when there is
        // no currency list.
        const Stat* wallet = Currencies ? FindStat(*Currencies, hero.Cost().Code()) : nullptr;
        int affordable = 0;
        currentPrice = hero.CostForMaximumLevelsGlobal(wallet, affordable).ValueComputedGlobal();
        // When not even one level is affordable the row still offers one: 7 affordable levels read
        // "+7", 0 read "+1".
        costForNumberOfLevelsToUse = affordable == 0 ? 1 : affordable;
    } else {
        costForNumberOfLevelsToUse = CostForNumberOfLevels;
        currentPrice = hero.CostForMultipleLevelsGlobal(CostForNumberOfLevels, 0).ValueComputedGlobal();
    }
    SetText(TxtPrice, shortText(currentPrice));
    SetText(TxtBuyCount, "+" + GroupedText(costForNumberOfLevelsToUse));
    SetShown(TxtBuyCount, true);
}

// The lighter refresh, for when only the currencies may have changed. True means the row is up to
// date; false means nothing was redrawn and the row needs the full refreshHero.
bool UIGenericInfoBarPartial::refreshHeroAffordability() {
    GameSystems::Leveler& hero = *Leveler;
    if (SelectModeType == SelectModeType::Heroes)
        return true;
    const bool priced =
        IsHeroInActiveParty && hero.CurrentLevel < hero.MaxLevels && !GameManager::Instance()->RankOnlyMode;
    // When buying the maximum, both the count and the price depend on the wallet, so updating the
    // availability alone would leave old numbers on the row.
    const bool pricedByWallet = hero.IsActive && priced && CostForNumberOfLevels == BuyMaximum;
    // A priced hero going from level 49 to 50 of 50 loses its price: priced turns false while
    // showsHeroPrice is still true. A raised cap is caught by the second comparison.
    const bool faceChanged = hero.IsActive && (priced != showsHeroPrice || hero.MaxLevels != heroCapShown);
    if (pricedByWallet || faceChanged)
        return false;
    setHeroAvailability(hero);
    return true;
}

// Hiring and levelling depend on the currencies, while joining the party depends only on a free
// place.
void UIGenericInfoBarPartial::setHeroAvailability(GameSystems::Leveler& hero) {
    if (!hero.IsActive || IsHeroInActiveParty) {
        setCurrencyIcon();
        // Hiring is checked as one level, whatever bulk count is chosen; a party member must be
        // able to pay for the whole count.
        const int levels = hero.IsActive ? costForNumberOfLevelsToUse : 1;
        const bool canPay = Currencies && hero.CanLevelUp(*Currencies, levels);
        makePriceAvailable(canPay && !GameManager::Instance()->RankOnlyMode);
        return;
    }
    SetText(TxtMisc, WordMakeActive);
    // Without a party list the party counts as not full.
    const bool partyFull = HeroesActive && HeroesActive->Count() == PartySize;
    if (BtnBuy)
        BtnBuy->SetInteractable(!partyFull);
    makePriceAvailable(!partyFull);
}

// Finds the guardian through the hero's first faction; the first guardian in the list with that
// faction wins. Null entries are skipped.
void UIGenericInfoBarPartial::setHeroGuardian(GameSystems::Leveler& hero) {
    const Attribute* faction = FirstFaction(hero.Attributes);
    GameSystems::Leveler* match = nullptr;
    if (faction && Guardians)
        for (const Ref<GameSystems::Leveler>& guardian : *Guardians)
            if (guardian && HasAttribute(guardian->Attributes, AttributeName::Faction, faction->Value)) {
                match = guardian.Get();
                break;
            }
    // A hero that follows no guardian shows none.
    if (!match || !IconGuardian) {
        SetShown(IconGuardian, false);
        return;
    }
    // Only the picture is set here; refreshHero has already made the icon visible, and must do so
    // before this call, since the branch above may hide it.
    IconGuardian->Picture = match->AssetsUI().Icon;
}

} // namespace Ravelnor::CurrentGame
