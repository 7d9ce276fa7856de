/*
 * Draws the hub's cards from the state of the worlds, the timers and the player's records. Refresh
 * is the way in: it draws the line numbers and stores the area type, which the card methods then
 * read, and rewrites the coins and the portals one after another. Progress is measured in three
 * ways: the main world's current level opens the reset portals, the highest stage of this life
 * opens the areas, and the all-time highest decides between a teaser and a locked card. The raid
 * and challenge timers' tick handlers are also called from here to fill their countdowns.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/NumberText.h"
#include "framework/utilities/Timer.h"
#include "game/director/GameManager.h"
#include "game/ui/portals/UIPortalView.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

#include <algorithm>

// How each card is drawn: hidden, a dim teaser, locked, usable, or the exit of the area the party is in.

namespace Ravelnor::CurrentGame {

using Utilities::GroupedText;
using Utilities::Timer;
using WidgetParts::SetShown;
using WidgetParts::SetText;

namespace {

constexpr std::string_view UnlocksText = "Unlocks at stage ";
constexpr std::string_view RechargingText = "Recharging portal for: ";
constexpr std::string_view PortalToText = "Portal to ";

std::string unlocksAt(int stage) {
    return std::string(UnlocksText) + GroupedText(stage);
}

std::string countdown(const Timer& timer) {
    return Utilities::FloatExtensions::ToStringCountdown(timer.TimeLeft());
}

void setClickable(const Ref<Button>& button, bool clickable) {
    button->SetInteractable(clickable);
}

} // namespace

void UIPortalView::AreaCard::SetAlpha(float alpha, bool alsoTheme) const {
    for (const Ref<Label>& label : {Name, Desc, Level, Items, Quests, Amount, Expires})
        WidgetParts::SetAlpha(label.Get(), alpha);
    WidgetParts::SetAlpha(Currency.Get(), alpha);
    // The theme reads as part of the description: its colour, at the card's alpha.
    if (alsoTheme && Theme && Desc) {
        // Only the colour is wanted from the description. The copy brings its alpha along too, so
        // the alpha is written after the copy and not before.
        Theme->Tint = Desc->Tint;
        Theme->Tint.A = alpha;
    }
}

void UIPortalView::AreaCard::HideCost() const {
    SetShown(Amount, false);
    SetShown(Currency, false);
}

void UIPortalView::Refresh() {
    // A drawn hub has badges to clear. The next Hide reads this flag, clears them and lowers it
    // again.
    needsHideBadges = true;
    // Has to come before the cards, whose exit lines depend on the number drawn here. After the
    // first call it does nothing.
    drawLineNumbers();
    // Fetched once, ahead of the area cards, so that all of them judge by the same area. The raid
    // and challenge buttons go by this stored value as well.
    areaType = WorldManager::Instance()->GetAreaType();

    // The tick handlers' work is done here at once, so the countdowns are right when the hub is
    // drawn and do not wait for the next tick.
    writeCoinRecharge(*TimerPortalCoinRecharge);
    onChallengeTick(*TimerChallengeDungeonExpires);
    refreshCoins();
    refreshRenewal();
    // The first dungeon's card is shown even before its stage is reached; the other two get that
    // only after at least one true death.
    const bool afterTrueDeath = totalTrueDeaths->CulmulativeValue() > 0;
    refreshDungeon(ConstantsManager::Dungeons::One_DeathAbyss, true, DungeonStages[0], dungeons[0]);
    refreshDungeon(ConstantsManager::Dungeons::Two_Darkness, afterTrueDeath, DungeonStages[1], dungeons[1]);
    refreshDungeon(ConstantsManager::Dungeons::Three_Animosity, afterTrueDeath, DungeonStages[2], dungeons[2]);
    refreshRaid();
    refreshChallenge();
    refreshTrueDeath();
    UIView::Refresh();
}

void UIPortalView::refreshCoins() {
    const double coins = portalCoins->Value();
    const double most = portalCoins->MaxValue();
    const std::string amount = Utilities::NumberText(coins);
    // The count may exceed the maximum, and the limit is then left out: 3 coins of 5 show both
    // numbers, 7 of 5 show the 7 alone.
    txtPortalCoins->SetText(coins <= most ? amount + "/" + Utilities::NumberText(most) : amount);
}

// A running recharge is tested before the stage, so its countdown shows even when the stage is too
// low. The portal can be used only when neither stands in the way, and the one flag then sets both
// the button and the dimming.
void UIPortalView::refreshRenewal() {
    const int stage = GameManager::MainWorldLevel().CurrentLevel;
    bool usable = false;
    if (TimerPortalRenewalRecharge->HasStarted)
        txtBtnRenewalDesc->SetText(std::string(RechargingText) + countdown(*TimerPortalRenewalRecharge));
    else if (stage < RenewalStage)
        txtBtnRenewalDesc->SetText(unlocksAt(RenewalStage));
    else {
        txtBtnRenewalDesc->SetText("Gain powerful shards to rank up your heroes");
        usable = true;
    }
    setClickable(btnRenewal, usable);
    const float alpha = usable ? 1 : DimmedAlpha;
    WidgetParts::SetAlpha(txtBtnRenewalName.Get(), alpha);
    WidgetParts::SetAlpha(txtBtnRenewalDesc.Get(), alpha);
}

// Empty entries in the list are skipped. The pointer is borrowed from the list, and null means
// that it has no world with this id; the callers then switch the card off.
World* UIPortalView::worldIn(const std::vector<Ref<World>>& worlds, const std::string& id) const {
    const auto found =
        std::find_if(worlds.begin(), worlds.end(), [&](const Ref<World>& w) { return w && w->Id == id; });
    return found == worlds.end() ? nullptr : found->Get();
}

// Counts the world's special items that the player has found: some gear with the same id must be
// active and at level 1 or higher. The inner search yields true or false, so several matching
// pieces still add only 1.
int UIPortalView::countItems(const World& world) const {
    int found = 0;
    for (const SpecialItemInfo& entry : world.LootInfo.SpecialItems) {
        if (!entry.Item)
            continue;
        const std::string& id = entry.Item->Id;
        found += std::any_of(Gear->begin(), Gear->end(), [&](const Ref<Leveler>& item) {
            return item->Id == id && item->IsActive && item->CurrentLevel >= 1;
        });
    }
    return found;
}

// The numbers 1 and 2 pick the two special lines and any other number the plain one. Dungeons and
// the raid use the same number: with a 2, the one says "Escape with your dignity" and the other
// "Run screaming from raid".
std::string_view UIPortalView::exitLine(std::string_view first, std::string_view second, std::string_view other) const {
    return randomNumberForText == 1 ? first : randomNumberForText == 2 ? second : other;
}

void UIPortalView::refreshDungeon(const std::string& dungeonId, bool showButtonAlways, int minStage,
                                  const AreaCard& card) {
    // A dungeon that the content lacks has no card.
    const World* dungeon = worldIn(WorldManager::Instance()->Dungeons, dungeonId);
    if (!dungeon) {
        card.Btn->Owner().SetActive(false);
        return;
    }
    const bool inside = WorldManager::Instance()->CurrentLocation == dungeonId;
    if (inside) {
        SetText(card.Name, "Dungeon Portal Exit");
        SetText(card.Desc, exitLine("Leave this horrible dungeon", "Escape with your dignity", "Exit dungeon"));
    } else {
        SetText(card.Desc, "Dungeon Portal");
        SetText(card.Name, std::string(PortalToText) + dungeon->ReferenceName);
    }
    SetText(card.Level, "Level " + GroupedText(dungeon->Level->CurrentLevel));
    SetText(card.Items, "Items Found: " + std::to_string(countItems(*dungeon)) + "/" +
                            std::to_string(dungeon->LootInfo.SpecialItems.size()));
    SetText(card.Quests, "");
    SetText(card.Theme, dungeon->Description);

    const double highest = highestStageReached->Value();
    const bool reached = highest >= minStage;
    // From the ordinary stages the card opens once minStage is reached. From inside it must work
    // whatever the highest stage is, because the button is then the way out.
    if ((reached && areaType == AreaType::Stage) || inside) {
        card.Btn->Owner().SetActive(true);
        setClickable(card.Btn, true);
        card.SetAlpha(1, true);
    } else {
        // Two cases end here. A dungeon not yet reached gets the unlock text and may be switched
        // off altogether; one that is reached, while the party is in some other area, keeps its
        // description and is merely dimmed.
        card.Btn->Owner().SetActive(showButtonAlways || reached);
        if (!reached)
            SetText(card.Desc, unlocksAt(minStage));
        setClickable(card.Btn, false);
        card.SetAlpha(DimmedAlpha, true);
    }
    card.HideCost();
}

int UIPortalView::getRaidStarCount(const World& raid) {
    return raid.GetStarsFromAttributes();
}

void UIPortalView::refreshRaid() {
    WorldManager& worlds = *WorldManager::Instance();
    // Inside a raid the card goes by the CurrentRaid that the world manager holds; elsewhere it
    // asks GetCurrentRaid each time it is drawn.
    const std::string raidId = areaType == AreaType::Raid ? worlds.CurrentRaid : WorldManager::GetCurrentRaid();
    const World* world = worldIn(worlds.Raids, raidId);
    if (!world) {
        raid.Btn->Owner().SetActive(false);
        return;
    }
    raid.Btn->Owner().SetActive(true);
    if (worlds.CurrentLocation == raidId) {
        SetText(raid.Name, "Raid Portal Exit");
        SetText(raid.Desc, exitLine("Goodbye forever raid!!!", "Run screaming from raid", "Exit raid"));
    } else {
        SetText(raid.Desc, "Raid Portal");
        SetText(raid.Name, std::string(PortalToText) + world->ReferenceName);
    }
    SetText(raid.Level, "Rank " + GroupedText(world->Rank().CurrentLevel));
    SetText(raid.Items, "Items Found: " + std::to_string(countItems(*world)) + "/" +
                            std::to_string(world->LootInfo.SpecialItems.size()));
    SetText(raid.Quests, "");
    SetText(raid.Theme, world->Description);

    for (const Ref<Image>& star : stars)
        SetShown(star, false);
    // Limited to the number of images, because the subtraction below is unsigned and would wrap
    // round for a larger count.
    const int shownStars = std::clamp(getRaidStarCount(*world), 0, static_cast<int>(stars.size()));
    // Filled from the end of the list: with five images and a count of 2, the loop starts at 3 and
    // shows the images at 3 and 4.
    for (std::size_t i = stars.size() - static_cast<std::size_t>(shownStars); i < stars.size(); ++i)
        SetShown(stars[i], true);

    const double highest = highestStageReached->Value();
    // Switches between the full card and the one label that stands in for it, so the two do not
    // show together.
    const auto showParts = [&](bool shown) {
        for (const Ref<Label>& label :
             {raid.Name, raid.Desc, raid.Theme, raid.Level, raid.Items, raid.Quests, raid.Amount, raid.Expires})
            SetShown(label, shown);
        SetShown(raid.Currency, shown);
        SetShown(starsContainer, shown);
        SetShown(txtBtnRaidHidden, !shown);
    };
    const auto starsAlpha = [&](float alpha) {
        for (const Ref<Image>& star : stars)
            WidgetParts::SetAlpha(star.Get(), alpha);
    };

    if (areaType == AreaType::Raid || (highest >= RaidStage && areaType == AreaType::Stage)) {
        setClickable(raid.Btn, true);
        showParts(true);
        raid.SetAlpha(1, true);
        starsAlpha(1);
    } else if (highestStageReachedAllTime->Value() + RaidTeaserAhead < RaidStage) {
        // The teaser is for players whose best stage of all lives is still more than
        // RaidTeaserAhead short of RaidStage. If those two were 20 and 100, a best of 79 would end
        // here and a best of 80 would get the locked card. Going by the all-time value keeps the
        // card from turning back into a teaser in a new life.
        showParts(false);
        WidgetParts::SetAlpha(txtBtnRaidHidden.Get(), DimmedAlpha);
        setClickable(raid.Btn, false);
    } else {
        showParts(true);
        // Without this test the unlock text would also appear for a player who is far enough but
        // happens to be in another area.
        if (highest < RaidStage)
            SetText(raid.Desc, unlocksAt(RaidStage));
        setClickable(raid.Btn, false);
        raid.SetAlpha(DimmedAlpha, true);
        starsAlpha(DimmedAlpha);
        onRaidTick(*TimerRaidExpires);
    }
    // Has to stay last: showParts(true) switches the amount and the currency on with everything
    // else, and this takes them off again.
    raid.HideCost();
}

void UIPortalView::refreshChallenge() {
    WorldManager& worlds = *WorldManager::Instance();
    const std::string challengeId = worlds.GetCurrentChallengeDungeon(false, true);
    const World* world = worldIn(worlds.ChallengeDungeons, challengeId);
    if (!world) {
        challenge.Btn->Owner().SetActive(false);
        return;
    }
    // Inside, the description keeps what it said before the party entered.
    if (worlds.CurrentLocation == challengeId)
        SetText(challenge.Name, "Daily Challenge Portal Exit");
    else {
        SetText(challenge.Desc, "Daily Challenge Dungeon Portal");
        SetText(challenge.Name, std::string(PortalToText) + world->ReferenceName);
    }
    SetText(challenge.Level, "Level " + GroupedText(world->Level->CurrentLevel));
    // showParts below leaves this label out as well, so no branch brings the item count back.
    SetShown(challenge.Items, false);
    SetText(challenge.Quests, "");

    const double highest = highestStageReached->Value();
    const auto showParts = [&] {
        challenge.Btn->Owner().SetActive(true);
        for (const Ref<Label>& label :
             {challenge.Name, challenge.Desc, challenge.Level, challenge.Quests, challenge.Amount, challenge.Expires})
            SetShown(label, true);
        SetShown(challenge.Currency, true);
    };
    if (areaType == AreaType::Challenge || (highest >= ChallengeStage && areaType == AreaType::Stage)) {
        showParts();
        setClickable(challenge.Btn, true);
        challenge.SetAlpha(1, true);
    } else if (highestStageReachedAllTime->Value() + ChallengeTeaserAhead < ChallengeStage) {
        // Unlike the raid, a challenge that is still far off leaves no teaser behind; the whole
        // card goes.
        challenge.Btn->Owner().SetActive(false);
    } else {
        showParts();
        if (highest < ChallengeStage)
            SetText(challenge.Desc, unlocksAt(ChallengeStage));
        setClickable(challenge.Btn, false);
        challenge.SetAlpha(DimmedAlpha, true);
        onChallengeTick(*TimerChallengeDungeonExpires);
    }
    challenge.HideCost();
}

// The portal goes by the main world's current level, so it is locked whenever that is below
// TrueDeathStage, however far the player came earlier.
void UIPortalView::refreshTrueDeath() {
    const int stage = GameManager::MainWorldLevel().CurrentLevel;
    const bool recharging = TimerPortalTrueDeathRecharge->HasStarted;
    const auto showText = [&](bool shown) {
        SetShown(txtBtnTrueDeathName, shown);
        SetShown(txtBtnTrueDeathDesc, shown);
        SetShown(txtBtnTrueDeathHidden, !shown);
    };
    const auto dim = [&](float alpha) {
        WidgetParts::SetAlpha(txtBtnTrueDeathName.Get(), alpha);
        WidgetParts::SetAlpha(txtBtnTrueDeathDesc.Get(), alpha);
    };
    if (stage < TrueDeathStage) {
        // Below the stage, the way to the essence upgrades is open only to a player with a true
        // death behind them; from the stage on it is open to everyone.
        btnEssenceUpgrades->Owner().SetActive(totalTrueDeaths->CulmulativeValue() > 0);
        setClickable(btnTrueDeath, false);
        if (highestStageReachedAllTime->Value() + TrueDeathTeaserAhead < TrueDeathStage) {
            showText(false);
            WidgetParts::SetAlpha(txtBtnTrueDeathHidden.Get(), DimmedAlpha);
            return;
        }
        // A running recharge takes the place of the unlock text. onTrueDeathTick writes to this
        // same label and would overwrite that text at the next tick anyway.
        txtBtnTrueDeathDesc->SetText(recharging ? std::string(RechargingText) + countdown(*TimerPortalTrueDeathRecharge)
                                                : unlocksAt(TrueDeathStage));
        showText(true);
        dim(DimmedAlpha);
        return;
    }
    btnEssenceUpgrades->Owner().SetActive(true);
    // An earlier refresh may have left the teaser in place, so the texts are switched back on
    // before either branch fills them.
    showText(true);
    if (recharging) {
        txtBtnTrueDeathDesc->SetText(std::string(RechargingText) + countdown(*TimerPortalTrueDeathRecharge));
        setClickable(btnTrueDeath, false);
        dim(DimmedAlpha);
    } else {
        txtBtnTrueDeathDesc->SetText("Gain massive power at a massive price");
        setClickable(btnTrueDeath, true);
        dim(1);
    }
}

} // namespace Ravelnor::CurrentGame
