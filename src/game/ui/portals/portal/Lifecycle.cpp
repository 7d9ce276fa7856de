/*
 * Ties the hub to its scene and keeps it up to date. Describe and OfferActions connect fields and
 * handlers by name; Initialize, which needs those fields, looks up the stats and subscribes to
 * them, to the timers and to the world manager. Changes ask for a redraw if the hub is visible,
 * while timer ticks write straight to their own label, visible or not. Show places the keeper,
 * gives him his opening line and rewinds the scroll, and Hide clears the badges if the hub was
 * drawn since the last clearing.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/RandomNumberManager.h"
#include "framework/utilities/ScreenUtility.h"
#include "framework/utilities/Timer.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/UIRageBarView.h"
#include "game/ui/portals/UIPortalView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/WorldManager.h"

// The hub's scene references, its set-up and subscriptions, showing and hiding, and the timer lines that tick whether
// or not it is visible.

namespace Ravelnor::CurrentGame {

using Utilities::Timer;
using WidgetParts::SetShown;

namespace {

constexpr float RefreshAfterExpirySeconds = 1;
// Both drawn once, so that the exits and the keeper's line for a well-used portal stay the same until a restart.
constexpr int ExitLineNumbers[] = {1, 7};
constexpr int KeeperLineNumbers[] = {0, 5};
constexpr std::string_view RechargingText = "Recharging portal for: ";
constexpr std::string_view EndsText = "Ends: ";

// The authored names of the cards' parts; the dungeons have no countdown.
constexpr UIPortalView::CardFieldNames DungeonFields[] = {
    {"btnDungeon", "txtBtnDungeonName", "txtBtnDungeonDesc", "txtBtnDungeonTheme", "txtBtnDungeonLevel",
     "txtBtnDungeonItems", "txtBtnDungeonQuests", "txtBtnDungeonAmount", "iconBtnDungeonCurrency", ""},
    {"btnDungeon2", "txtBtnDungeonName2", "txtBtnDungeonDesc2", "txtBtnDungeonTheme2", "txtBtnDungeonLevel2",
     "txtBtnDungeonItems2", "txtBtnDungeonQuests2", "txtBtnDungeonAmount2", "iconBtnDungeonCurrency2", ""},
    {"btnDungeon3", "txtBtnDungeonName3", "txtBtnDungeonDesc3", "txtBtnDungeonTheme3", "txtBtnDungeonLevel3",
     "txtBtnDungeonItems3", "txtBtnDungeonQuests3", "txtBtnDungeonAmount3", "iconBtnDungeonCurrency3", ""}};
// The entries go by position and have to follow the order of CardFieldNames; two names exchanged
// here would bind a label to the wrong part of the card.
constexpr UIPortalView::CardFieldNames ChallengeFields = {
    "btnDungeonChallenge",          "txtBtnDungeonChallengeName",   "txtBtnDungeonChallengeDesc",
    "txtBtnDungeonChallengeTheme",  "txtBtnDungeonChallengeLevel",  "txtBtnDungeonChallengeItems",
    "txtBtnDungeonChallengeQuests", "txtBtnDungeonChallengeAmount", "iconBtnDungeonChallengeCurrency",
    "txtBtnDungeonChallengeExpires"};
constexpr UIPortalView::CardFieldNames RaidFields = {
    "btnRaid",         "txtBtnRaidName",   "txtBtnRaidDesc",   "txtBtnRaidTheme",     "txtBtnRaidLevel",
    "txtBtnRaidItems", "txtBtnRaidQuests", "txtBtnRaidAmount", "iconBtnRaidCurrency", "txtBtnRaidExpires"};

std::string countdown(const Timer& timer) {
    return Utilities::FloatExtensions::ToStringCountdown(timer.TimeLeft());
}

} // namespace

// Shared by the five cards, which differ only in their names. The button, name, description and
// level are asked for with Required; the other parts are not.
void UIPortalView::AreaCard::Describe(Fields& fields, const CardFieldNames& names) {
    fields.Required(names.Btn, Btn).Required(names.Name, Name).Required(names.Desc, Desc)(names.Theme, Theme);
    fields.Required(names.Level, Level)(names.Items, Items)(names.Quests, Quests)(names.Amount, Amount);
    fields(names.Currency, Currency);
    // A card without a countdown name leaves Expires unbound, which is why the raid and challenge
    // ticks test it before they write.
    if (!names.Expires.empty())
        fields(names.Expires, Expires);
}

void UIPortalView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields.Required("container", container).Required("scrollContainer", scrollContainer);
    fields.Required("scrollContent", scrollContent)("btnAddPortalCoins", btnAddPortalCoins);
    fields.Required("btnRenewal", btnRenewal).Required("txtBtnRenewalName", txtBtnRenewalName);
    fields.Required("txtBtnRenewalDesc", txtBtnRenewalDesc);
    fields.Required("txtPortalCoins", txtPortalCoins).Required("txtPortalCoinsRefresh", txtPortalCoinsRefresh);
    // The two arrays run in step from the first dungeon on, so they must have the same length and
    // order.
    for (std::size_t i = 0; i < std::size(dungeons); ++i)
        dungeons[i].Describe(fields, DungeonFields[i]);
    challenge.Describe(fields, ChallengeFields);
    raid.Describe(fields, RaidFields);
    fields.Required("stars", stars)("starsContainer", starsContainer).Required("txtBtnRaidHidden", txtBtnRaidHidden);
    fields.Required("btnTrueDeath", btnTrueDeath).Required("txtBtnTrueDeathName", txtBtnTrueDeathName);
    fields.Required("txtBtnTrueDeathDesc", txtBtnTrueDeathDesc);
    fields.Required("txtBtnTrueDeathHidden", txtBtnTrueDeathHidden);
    fields.Required("btnEssenceUpgrades", btnEssenceUpgrades)("iconPortalCoin", iconPortalCoin);
    // Both keeper frames and the second description label are bound without Required. placeKeeper,
    // SetDescription and TxtDescription therefore test them for null before use.
    fields.Required("txtDescription", txtDescription)("keeper", keeper)("keeperBeside", keeperBeside);
    fields("txtDescriptionBeside", txtDescriptionBeside);
    fields("badgePortal", badgePortal)("badgePortalDungeon", badgePortalDungeon);
    fields("badgePortalDungeon2", badgePortalDungeon2)("badgePortalDungeon3", badgePortalDungeon3);
    fields("badgePortalRaid", badgePortalRaid)("badgePortalTrueDeath", badgePortalTrueDeath);
    fields("badgePortalDungeonChallenge", badgePortalDungeonChallenge);
}

void UIPortalView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("ClickBtnAddPortalCoins", *this, &UIPortalView::ClickBtnAddPortalCoins);
    actions("ClickBtnRenewal", *this, &UIPortalView::ClickBtnRenewal);
    actions("ClickBtnTrueDeath", *this, &UIPortalView::ClickBtnTrueDeath);
    // One handler serves the three dungeon buttons and takes the dungeon's number, 1 to 3, as its
    // argument.
    actions("ClickBtnDungeon", *this, &UIPortalView::ClickBtnDungeon);
    actions("ClickBtnRaid", *this, &UIPortalView::ClickBtnRaid);
    actions("ClickBtnChallengeDungeon", *this, &UIPortalView::ClickBtnChallengeDungeon);
    actions("ClickBtnEssenceUpgrades", *this, &UIPortalView::ClickBtnEssenceUpgrades);
}

void UIPortalView::Initialize() {
    HideBadges();

    // The stats are looked up before the subscriptions, because the handlers read them: a coin
    // tick, for one, goes directly to portalCoins.
    portalCoins = Require(FindStat(*Currencies, StatCode::ExtraCurrency4));
    highestStageReached = GameManager::HighestStageThisLife();
    highestStageReachedAllTime = Require(FindStat(*GameStats, StatCode::Highest, AttributeValue::ObjectType_Stage));
    totalTrueDeaths = Require(FindStat(*GameStats, StatCode::Total, AttributeValue::ObjectType_Misc));

    // Either value can change what the cards say or which of them open, so a change redraws the
    // whole hub and not a single label.
    portalCoins->OnValueChanged.Add(*this, &UIPortalView::refreshOnEvent);
    highestStageReached->OnValueChanged.Add(*this, &UIPortalView::refreshOnEvent);
    TimerPortalCoinRecharge->OnTick.Add(*this, &UIPortalView::onCoinTick);
    TimerPortalCoinRecharge->OnElapsed.Add(*this, &UIPortalView::refreshOnEvent);
    TimerRaidExpires->OnTick.Add(*this, &UIPortalView::onRaidTick);
    // A raid or challenge that runs out goes to onExpired, which redraws after a delay. The
    // recharge timers redraw without one when they finish.
    TimerRaidExpires->OnElapsed.Add(*this, &UIPortalView::onExpired);
    TimerChallengeDungeonExpires->OnTick.Add(*this, &UIPortalView::onChallengeTick);
    TimerChallengeDungeonExpires->OnElapsed.Add(*this, &UIPortalView::onExpired);
    TimerPortalTrueDeathRecharge->OnElapsed.Add(*this, &UIPortalView::refreshOnEvent);
    TimerPortalTrueDeathRecharge->OnTick.Add(*this, &UIPortalView::onTrueDeathTick);
    TimerPortalRenewalRecharge->OnElapsed.Add(*this, &UIPortalView::refreshOnEvent);
    TimerPortalRenewalRecharge->OnTick.Add(*this, &UIPortalView::onRenewalTick);
    WorldManager& worlds = *WorldManager::Instance();
    worlds.OnLocationChanged.Add(*this, &UIPortalView::refreshOnEvent);
    worlds.OnCurrentRaidChanged.Add(*this, &UIPortalView::refreshOnEvent);
    worlds.World->Level->OnStatsAndCostsRecalculated.Add(*this, &UIPortalView::refreshOnEvent);

    // The coin counters show the portal coin's own picture.
    if (const Sprite* coin = portalCoins->StatType ? portalCoins->StatType->Icon : nullptr)
        for (const Ref<Image>& icon :
             {iconPortalCoin, dungeons[0].Currency, dungeons[1].Currency, dungeons[2].Currency, raid.Currency})
            if (icon)
                icon->Picture = coin;

    UIView::Initialize();
}

void UIPortalView::drawLineNumbers() {
    // Drawn when the hub is first drawn rather than at start-up, so that a game in which the portals are never opened
    // takes the same draws from the one random source as before.
    if (lineNumbersDrawn)
        return;
    lineNumbersDrawn = true;
    // Both draws come from the same random source, so their order matters: exchanged, each number
    // would get the value meant for the other.
    randomNumberForText = Utilities::RandomNumberManager::Range(ExitLineNumbers[0], ExitLineNumbers[1]);
    randomNumberForPortalText = Utilities::RandomNumberManager::Range(KeeperLineNumbers[0], KeeperLineNumbers[1]);
}

void UIPortalView::Show() {
    placeKeeper();
    // Until this life's highest stage reaches RenewalStage, the keeper greets the player with the
    // line that sends them away.
    SetDescription(highestStageReached->Value() >= RenewalStage ? DefaultDescription : std::string(GoAway), false);
    // Undoes an earlier scroll by resetting the height alone; the sideways position is passed back
    // unchanged.
    scrollContent->Owner().SetLocalPosition({scrollContent->Owner().LocalPosition().X, 0});
    UIView::Show();
}

// The flag is raised by Refresh. Hiding a hub that was never drawn, or hiding it twice with no
// redraw between, leaves the badges as they are.
void UIPortalView::Hide(float hideDelay) {
    if (needsHideBadges) {
        UIManager::Instance()->ClearBadges(BadgeType::Portal);
        needsHideBadges = false;
    }
    UIView::Hide(hideDelay);
}

// Writes to both labels, whichever is showing, so the text is already right when placeKeeper
// changes from one frame to the other. The second argument has no effect.
void UIPortalView::SetDescription(const std::string& text, bool /*scale*/) {
    txtDescription->SetText(text);
    if (txtDescriptionBeside)
        txtDescriptionBeside->SetText(text);
}

// Returns the label that goes with the keeper's present place: the one beside only if its frame is
// switched on and the label exists, otherwise the one above.
Ref<Label> UIPortalView::TxtDescription() const {
    return keeperBeside && keeperBeside->Owner().IsActiveSelf() && txtDescriptionBeside ? txtDescriptionBeside
                                                                                        : txtDescription;
}

// Picks one of the keeper's two frames by the shape of the screen, and does nothing unless the
// scene has both. In portrait it then lifts the frame off the rage bar if the two overlap. It runs
// on each Show, so a turned screen is taken into account the next time the hub opens.
void UIPortalView::placeKeeper() {
    if (!keeper || !keeperBeside)
        return;
    const bool beside = Utilities::ScreenUtility::IsLandscape();
    keeper->Owner().SetActive(!beside);
    keeperBeside->Owner().SetActive(beside);
    if (beside)
        return;
    // Above the frame he would cover the rage bar on some phones, whose place follows the screen's shape rather than
    // the frame's: there he stands on top of it, a little clear, so that the party's rage stays in sight.
    if (!keeperAuthored)
        keeperAuthored = keeper->AnchoredPosition();
    // The authored place is noted once, before the first lift, and restored before each
    // measurement. Otherwise the lifts would add up from one Show to the next, and the keeper
    // would stay raised when the bar is no longer in the way.
    keeper->SetAnchoredPosition(*keeperAuthored);
    const Ref<UIRageBarView> rageBar = UIManager::Instance()->RageBarView();
    // The scale below divides by the frame's height, so a frame without one keeps its authored
    // place.
    if (!rageBar || keeper->Height() <= 0)
        return;
    const Rect bar = RectTransform::Of(rageBar->Owner()).ScreenRect();
    const Rect own = keeper->ScreenRect();
    // The two rectangles are in screen pixels, the anchored position in the frame's own units. A
    // frame 200 units high that covers 400 pixels gives 2 pixels per unit.
    const float pixelsPerUnit = own.Height() / keeper->Height();
    const float clearance = KeeperClearance * pixelsPerUnit;
    const bool across = own.Min.X < bar.Max.X && bar.Min.X < own.Max.X;
    // Positive when the frame's lower edge lies under the bar's top plus the clearance. At 2
    // pixels per unit, a clearance of 5 units is 10 pixels; with the bar's top at 300 and the
    // frame's edge at 290, the overlap is 20 pixels and the lift 10 units.
    const float overlap = bar.Max.Y + clearance - own.Min.Y;
    // A frame to one side of the bar, or wholly below it, stays where it is. The last test
    // protects the division in the lift, since a frame that covers no pixels has a scale of 0.
    if (across && overlap > 0 && own.Max.Y > bar.Min.Y && pixelsPerUnit > 0)
        keeper->SetAnchoredPosition({keeperAuthored->X, keeperAuthored->Y + overlap / pixelsPerUnit});
}

// The centre is in screen pixels, not in the units of the canvas.
Vec2 UIPortalView::GetEssenceUpgradesButtonLocation() const {
    return RectTransform::Of(btnEssenceUpgrades->Owner()).ScreenRect().Center();
}

// An id that is not in the table gives an empty reference. The table holds pointers to the fields,
// so a reference is copied only for the badge that matches.
Ref<Image> UIPortalView::BadgeFor(std::string_view id) const {
    const std::pair<std::string_view, const Ref<Image>*> badges[] = {
        {"prestige", &badgePortal},
        {"dungeon", &badgePortalDungeon},
        {"dungeon2", &badgePortalDungeon2},
        {"dungeon3", &badgePortalDungeon3},
        {"raid", &badgePortalRaid},
        {"truedeath", &badgePortalTrueDeath},
        {"dungeonchallenge", &badgePortalDungeonChallenge}};
    for (const auto& [badgeId, badge] : badges)
        if (badgeId == id)
            return *badge;
    return {};
}

// The same seven badges as in BadgeFor; a new one belongs in both lists.
void UIPortalView::HideBadges() {
    for (const Ref<Image>& badge : {badgePortal, badgePortalDungeon, badgePortalDungeon2, badgePortalDungeon3,
                                    badgePortalRaid, badgePortalTrueDeath, badgePortalDungeonChallenge})
        SetShown(badge, false);
}

// Events

void UIPortalView::refreshOnEvent() {
    RefreshIfVisible();
}

void UIPortalView::onExpired(Timer& /*timer*/) {
    // While the hub is hidden nothing is scheduled. While it shows, the redraw comes
    // RefreshAfterExpirySeconds later and not from within the timer's own event.
    if (IsVisible())
        RefreshInSeconds(RefreshAfterExpirySeconds);
}

// Used by Refresh and by the tick, so both follow one rule: the line shows only while coins are
// missing. The test is "at least" and not "equal", because the count can go above the maximum.
void UIPortalView::writeCoinRecharge(const Timer& timer) {
    const bool full = portalCoins->Value() >= portalCoins->MaxValue();
    SetShown(txtPortalCoinsRefresh, !full);
    if (!full)
        txtPortalCoinsRefresh->SetText("+1 portal coin in " + countdown(timer));
}

void UIPortalView::onCoinTick(Timer& timer) {
    writeCoinRecharge(timer);
}

void UIPortalView::onRaidTick(Timer& timer) {
    if (raid.Expires)
        raid.Expires->SetText(std::string(EndsText) + countdown(timer));
}

void UIPortalView::onChallengeTick(Timer& timer) {
    if (challenge.Expires)
        challenge.Expires->SetText(std::string(EndsText) + countdown(timer));
}

// Has the same wording as refreshTrueDeath, so a tick between two redraws changes only the time.
// When the timer elapses, the redraw replaces this text if the hub is visible.
void UIPortalView::onTrueDeathTick(Timer& timer) {
    txtBtnTrueDeathDesc->SetText(std::string(RechargingText) + countdown(timer));
}

void UIPortalView::onRenewalTick(Timer& timer) {
    txtBtnRenewalDesc->SetText(std::string(RechargingText) + countdown(timer));
}

} // namespace Ravelnor::CurrentGame
