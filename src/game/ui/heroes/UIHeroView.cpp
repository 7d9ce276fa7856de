/*
 * Fills one scrolled list with the party, the reserve or the heroes to recruit, by moving and
 * hiding a shared set of rows instead of making new ones. The parties, the heroes and the rows
 * have to be handed over before Initialize, which puts the rows in the list and subscribes to the
 * rest. Events, tab taps and buy count changes then lead to Refresh: it takes out the rows, lets
 * the current tab's method place its own, and sets the totals and tab buttons last. rowsShown
 * counts the rows of that pass and decides between the list and a note.
 */
#include "game/ui/heroes/UIHeroView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/NumberText.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/heroes/UISlotPartial.h"
#include "game/ui/heroes/UIStatsInfoView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/StringHelpers.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/WidgetParts.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

using namespace HeroScreenParts;
using WidgetParts::SetShown;

namespace {

// Places among the children of the list. The formation heads it; the party's rows follow, then its commands; hidden
// rows wait at the end, where they take no room.
constexpr int FormationPosition = 0;
constexpr int FirstRowPosition = 1;
constexpr int CommandsPosition = 7;
// In the reserve, rows of the guardian's faction count up from the top and the others from here,
// so the two groups stay apart in whatever order the heroes come.
constexpr int OtherFactionsPosition = 20;
constexpr int ParkedPosition = 30;

/// The party's rows are listed by the slots in this order: the middle of the front line first.
constexpr int ListedSlots[] = {300, 200, 500, 700, 600};

constexpr const char* NoneToRecruit =
    "There are currently no heroes available to recruit.\nKeep adventuring, more heroes are out there to discover!";
constexpr const char* AllRecruited =
    "You've already recruited all heroes in the game.\nCheck back later as more heroes are added regularly!";
constexpr const char* ReserveHint =
    "These heroes are in reserve. You can have a maximum of 5 active heroes at a time. To swap out heroes, go to "
    "'Active' heroes, tap the hero's icon and then 'Reclaim & Reserve'.";
constexpr const char* NoneInReserve = "You don't have any heroes in reserve.";
constexpr const char* NoneActive = "You don't have any active heroes.\n";
constexpr const char* AddFromReserve = " the 'Reserve' tab above to add heroes to your party!";
constexpr const char* RankOnlyNote = "(Hero level = rank level during dungeons/raids)";
constexpr const char* FoundCaption = "Heroes Found\n";
constexpr const char* BuyMaximumText = "max";
constexpr const char* BuyCountPrefix = "X ";
constexpr Vec2 OffScreen = {-1000, -1000};

} // namespace

void UIHeroView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields("container", Container)("reclaimAllContainer", ReclaimAllContainer)("slotsContainer", SlotsContainer);
    fields("scrollContainer", ScrollContainer)("scrollContent", ScrollContent)("btnActive", BtnActive);
    fields("btnReserve", BtnReserve)("btnRecruit", BtnRecruit)("btnBuyCount", BtnBuyCount);
    fields("btnReclaimAll", BtnReclaimAll)("btnMoveAllReserve", BtnMoveAllReserve)("btnSaveLoadout", BtnSaveLoadout);
    fields("btnLoadLoadout", BtnLoadLoadout)("btnAutoRank", BtnAutoRank)("txtBuyCountText", TxtBuyCountText);
    fields("iconReclaim", IconReclaim)("txtAmountReclaim", TxtAmountReclaim)("txtReclaimLabel", TxtReclaimLabel);
    fields("txtEmpty", TxtEmpty)("txtFound", TxtFound)("totalContainer", TotalContainer);
    fields("foundContainer", FoundContainer)("txtTotalDps", TxtTotalDps)("txtTotalHP", TxtTotalHP);
    fields("btnTotalInfo", BtnTotalInfo)("slots", Slots)("badgeRecruit", BadgeRecruit);
}

void UIHeroView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("btnClickChangeHeroViewType", *this, &UIHeroView::btnClickChangeHeroViewType);
    actions("btnClickChangeBuyCount", *this, &UIHeroView::btnClickChangeBuyCount);
    actions("btnClickTotalInfo", *this, &UIHeroView::btnClickTotalInfo);
    actions("btnClickReclaimAll", *this, &UIHeroView::btnClickReclaimAll);
    actions("btnClickMoveAllReserve", *this, &UIHeroView::btnClickMoveAllReserve);
    actions("btnClickSaveLoadout", *this, &UIHeroView::btnClickSaveLoadout);
    actions("btnClickLoadLoadout", *this, &UIHeroView::btnClickLoadLoadout);
    actions("btnClickAutoRank", *this, &UIHeroView::btnClickAutoRank);
}

// Set-up

void UIHeroView::placeInList(SceneObject& element) {
    // The move keeps the element's local placement, and the scale is then set to one, so that a
    // part laid out at another scale elsewhere takes on the list's.
    element.SetParent(&ScrollContent->Owner(), Keep::LocalPlacement);
    element.SetLocalScale({1, 1});
}

// A list or party that is still null here is skipped, and its events are not subscribed to later
// in this code, so the hand-over has to come first.
void UIHeroView::Initialize() {
    SetShown(BadgeRecruit, false);
    SetBuyCountText();
    if (SlotsContainer) {
        placeInList(SlotsContainer->Owner());
        SlotsContainer->Owner().SetSiblingIndex(FormationPosition);
    }
    for (const Ref<UISlotPartial>& slot : Slots) {
        // The slot gets its view, party and fellow slots before it is refreshed. AllSlots points
        // at this view's own list, so the slot sees later changes to it. A guardian slot is not
        // given the heroes' party.
        slot->View = *this;
        if (!slot->IsGuardianSlot())
            slot->HeroesActive = HeroesActive;
        slot->AllSlots = &Slots;
        slot->RefreshIfVisible();
    }
    if (InfoBars)
        for (const Ref<UIGenericInfoBarPartial>& row : *InfoBars) {
            // Named by its hero, so that a script can press the row it means.
            row->Owner().Name = row->Leveler->Id;
            row->View = *this;
            placeInList(row->Owner());
            row->CloneIcon(true);
            row->Initialize();
        }
    if (ReclaimAllContainer)
        placeInList(ReclaimAllContainer->Owner());
    if (TxtEmpty)
        placeInList(TxtEmpty->Owner());
    // Taken before this method draws any price, so these are the places as laid out, which is the
    // kind of base that PlaceShortPrice needs for its shift.
    if (IconReclaim)
        defaultPositionIconCurrencyReclaimAll = IconReclaim->Owner().LocalPosition();
    if (TxtAmountReclaim)
        defaultPositionTxtPriceReclaimAll = TxtAmountReclaim->Owner().LocalPosition();

    if (Heroes)
        for (const Ref<Leveler>& hero : *Heroes) {
            // Recruiting or finding a hero changes which tab lists it, and a change of party or
            // slot changes the active rows, so these events redraw the whole view. The two health
            // events further down update just one button.
            hero->OnIsActive.Add(*this, &UIHeroView::RefreshIfVisible);
            hero->OnIsUnlocked.Add(*this, &UIHeroView::RefreshIfVisible);
        }
    if (HeroesActive) {
        HeroesActive->OnPartyChanged.Add(*this, &UIHeroView::RefreshIfVisible);
        HeroesActive->OnBattleSlotChanged.Add(*this, &UIHeroView::RefreshIfVisible);
        HeroesActive->OnPartyMemberDied.Add(*this, &UIHeroView::onPartyMemberHealth);
        HeroesActive->OnPartyMemberFullHealth.Add(*this, &UIHeroView::onPartyMemberHealth);
    }
    // The guardian's faction decides which heroes head the reserve list, so a new guardian can
    // reorder it.
    if (GuardiansActive)
        GuardiansActive->OnPartyChanged.Add(*this, &UIHeroView::RefreshIfVisible);
    GameManager::Instance()->OnRankOnlyModeChanged.Add(*this, &UIHeroView::onRankOnlyModeChanged);
    UIView::Initialize();
}

void UIHeroView::onRankOnlyModeChanged(GameManager& /*gameManager*/, bool /*rankOnlyMode*/) {
    // The mode decides whether the Active tab shows its commands or the note about rank levels, so
    // a change needs a full redraw.
    RefreshIfVisible();
}

void UIHeroView::onPartyMemberHealth(PartyMember& /*member*/) {
    // A full Refresh would take out and place the rows again whenever a member dies or is healed,
    // so just the load button is brought up to date.
    if (IsVisible())
        RefreshBtnLoadLoadout();
}

// Showing and hiding

void UIHeroView::scrollToTop() {
    if (ScrollContainer)
        ScrollContainer->ScrollToTop();
}

void UIHeroView::Show() {
    // The view opens on the party whichever tab was left open. The tab is set before the base
    // class shows the view, so that anything drawn from then on uses it.
    HeroViewType = HeroViewType::Active;
    scrollToTop();
    UIView::Show();
}

void UIHeroView::Hide(float hideDelay) {
    // A face held in the air would stay there with the formation frozen under it.
    cancelDrags();
    // Hiding the view counts as leaving the Recruit tab, so badges still waiting to be cleared go
    // now.
    clearBadgesIfNeeded();
    UIView::Hide(hideDelay);
}

void UIHeroView::clearBadgesIfNeeded() {
    // refreshRecruit sets the flag, and leaving that tab or hiding the view uses it up. The hero
    // badges therefore last while the player looks at the recruits, and are not cleared if that
    // tab was never drawn.
    if (!NeedsHideBadges)
        return;
    UIManager::Instance()->ClearBadges(BadgeType::Hero);
    NeedsHideBadges = false;
}

// The list

void UIHeroView::Refresh() {
    // Taking out the rows first means that each tab's method need only bring in its own. The count
    // restarts with them, because the methods derive positions from it and test it for an empty
    // list.
    takeOutRows();
    rowsShown = 0;
    switch (HeroViewType) {
    case HeroViewType::Recruit: refreshRecruit(); break;
    case HeroViewType::Reserve: refreshReserve(); break;
    case HeroViewType::Active: refreshActive(); break;
    }
    setTotalAndFoundContainer();
    setHeroViewTypeButtons();
}

void UIHeroView::takeOutRows() {
    if (!InfoBars)
        return;
    for (const Ref<UIGenericInfoBarPartial>& row : *InfoBars) {
        row->IsHeroInActiveParty = false;
        row->Owner().SetActive(false);
        row->SubViewVisible = false;
        // Besides hiding the row, this moves it behind the shown elements, so that the positions
        // given out next count from the head of the list without leftovers in between.
        row->Owner().SetSiblingIndex(ParkedPosition);
    }
}

void UIHeroView::setHeroBar(UIGenericInfoBarPartial& row, bool inParty, int position) {
    // The cost count, party flag and place are set before the row's Refresh, so that it redraws
    // with current values. Callers that compute the position from rowsShown get the count before
    // this row is added.
    row.CostForNumberOfLevels = BuyCount;
    row.IsHeroInActiveParty = inParty;
    row.Owner().SetActive(true);
    row.Owner().SetSiblingIndex(position);
    ++rowsShown;
    row.SubViewVisible = true;
    row.Refresh();
}

void UIHeroView::showNote(const std::string& text, int position) {
    if (!TxtEmpty)
        return;
    TxtEmpty->SetText(text);
    TxtEmpty->Owner().SetActive(true);
    // A negative position leaves the note where it is among the children, which is enough when no
    // rows are shown beside it.
    if (position >= 0)
        TxtEmpty->Owner().SetSiblingIndex(position);
}

void UIHeroView::refreshRecruit() {
    // Drawing this tab marks the hero badges as seen, but they are cleared later, when the player
    // leaves it.
    NeedsHideBadges = true;
    // A copy is sorted because the shared list's own order is what refreshReserve follows. The
    // sort is stable, so heroes with the same required level keep their order from one refresh to
    // the next.
    std::vector<Ref<UIGenericInfoBarPartial>> rows = InfoBars ? *InfoBars : std::vector<Ref<UIGenericInfoBarPartial>>{};
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a->Leveler->RequiredExternalLevelersLevel < b->Leveler->RequiredExternalLevelersLevel;
    });
    // A recruit is unlocked but not active. The first one found goes to position 1, the next to 2,
    // since rowsShown grows with each row.
    for (const Ref<UIGenericInfoBarPartial>& row : rows)
        if (!row->Leveler->IsActive && row->Leveler->IsUnlocked)
            setHeroBar(*row, false, rowsShown + FirstRowPosition);
    SetShown(ReclaimAllContainer, false);
    SetShown(SlotsContainer, false);

    // Recruited heroes count as found too: with 20 heroes, of which 8 are unlocked, the text reads
    // 8/20 however many of those are already active.
    int found = 0;
    bool anyNotRecruited = false;
    if (Heroes)
        for (const Ref<Leveler>& hero : *Heroes) {
            found += hero->IsUnlocked ? 1 : 0;
            anyNotRecruited = anyNotRecruited || !hero->IsActive;
        }
    // With no rows, a hero that is not active means there are more to discover; if none is left,
    // the other note says that the player has them all.
    if (rowsShown == 0)
        showNote(anyNotRecruited ? NoneToRecruit : AllRecruited, -1);
    else
        SetShown(TxtEmpty, false);
    if (TxtFound)
        TxtFound->SetText(FoundCaption + GroupedText(found) + "/" + GroupedText(Heroes ? Count(*Heroes) : 0));
}

void UIHeroView::refreshReserve() {
    // The next place for a hero of the guardian's faction: from 1, or from 2 when the party is
    // full.
    int sortIndex = FirstRowPosition;
    if (HeroesActive && HeroesActive->Count() == PartySize)
        sortIndex = 2;
    // The first leveler of the guardians' party stands for the guardian. Without one, or without a
    // faction on it, no hero matches, and the rows all go to the second group in list order.
    const Leveler* guardian =
        GuardiansActive && !GuardiansActive->Levelers().empty() ? GuardiansActive->Levelers().front().Get() : nullptr;
    const Attribute* guardianFaction = guardian ? WidgetParts::FirstFaction(guardian->Attributes) : nullptr;

    if (InfoBars)
        for (const Ref<UIGenericInfoBarPartial>& row : *InfoBars) {
            Leveler& hero = *row->Leveler;
            if (!hero.IsActive || (HeroesActive && HeroesActive->IsInParty(hero)))
                continue;
            const Attribute* faction = WidgetParts::FirstFaction(hero.Attributes);
            const bool guardiansFaction = guardianFaction && faction && faction->Value == guardianFaction->Value;
            // Say the party is not full and A, B and C come in turn, B being of another faction. A
            // takes 1, B takes 1 + 20 = 21 and C takes 2, so the list reads A, C, B.
            setHeroBar(*row, false, guardiansFaction ? sortIndex++ : rowsShown + OtherFactionsPosition);
        }
    // The hint goes to the first place after the rows have theirs, which pushes them down and
    // leaves it above them.
    if (rowsShown > 0)
        showNote(ReserveHint, FirstRowPosition);
    else
        showNote(NoneInReserve, -1);
    SetShown(ReclaimAllContainer, false);
    SetShown(SlotsContainer, false);
}

void UIHeroView::refreshActive() {
    // Reset here because an empty party skips RefreshReclaimAll, and an amount from an earlier
    // pass would then keep the reclaim button enabled.
    reclaimAllAmount = 0;
    int position = FirstRowPosition;
    for (const int slot : ListedSlots) {
        PartyMember* member = HeroesActive ? HeroesActive->GetPartyMemberAtHomeSlot(slot) : nullptr;
        UIGenericInfoBarPartial* row = member ? rowOf(*member->Leveler) : nullptr;
        if (row)
            setHeroBar(*row, true, position);
        // The position moves on for an empty slot as well, so a slot asks for the same place
        // whoever else is there: with just slots 300 and 500 filled, the rows ask for 1 and 3.
        ++position;
    }
    SetShown(TotalContainer, true);

    if (rowsShown == 0) {
        SetShown(ReclaimAllContainer, false);
        showNote(NoneActive + StringHelpers::GetClickTap(true) + AddFromReserve, -1);
    } else {
        RefreshReclaimAll();
        SetCurrencyIcon(IconReclaim, currency(StatCode::Gems));
        SetShown(ReclaimAllContainer, true);
        if (ReclaimAllContainer)
            ReclaimAllContainer->Owner().SetSiblingIndex(CommandsPosition);
        SetShown(TxtEmpty, false);
    }
    // Has to follow the branch above. For an empty party the amount is still the zero from the
    // start, so the button is off.
    SetInteractable(BtnReclaimAll, reclaimAllAmount > 0);
    RefreshBtnLoadLoadout();

    // Until enough heroes have been active, the formation and the commands stay hidden. This
    // overrides the commands shown above, and the return also skips the rank-only note.
    if (heroesEverActive() < FormationFromHeroesEverActive) {
        SetShown(SlotsContainer, false);
        SetShown(ReclaimAllContainer, false);
        return;
    }
    setSlots();
    // In this mode the note takes the commands' place in the list. It uses the same text element
    // that was hidden above for a party with rows, so it has to be shown after that.
    if (GameManager::Instance()->RankOnlyMode) {
        SetShown(ReclaimAllContainer, false);
        showNote(RankOnlyNote, CommandsPosition);
        return;
    }
    const Stat* shards = currency(StatCode::ExtraCurrency1);
    // This matters for an empty party, whose commands were hidden above: once the shards'
    // CulmulativeValue is above zero they come back. For a party with rows it changes nothing.
    if (shards && shards->CulmulativeValue() > 0) {
        SetShown(ReclaimAllContainer, true);
        if (ReclaimAllContainer)
            ReclaimAllContainer->Owner().SetSiblingIndex(CommandsPosition);
    }
}

void UIHeroView::setTotalAndFoundContainer() {
    SetShown(TotalContainer, HeroViewType == HeroViewType::Active);
    SetShown(FoundContainer, HeroViewType == HeroViewType::Recruit);
}

void UIHeroView::setHeroViewTypeButtons() {
    // The open tab's button is disabled, which marks it and keeps it from being tapped again.
    SetInteractable(BtnActive, HeroViewType != HeroViewType::Active);
    SetInteractable(BtnReserve, HeroViewType != HeroViewType::Reserve);
    SetInteractable(BtnRecruit, HeroViewType != HeroViewType::Recruit);
}

int UIHeroView::heroesEverActive() const {
    if (!Heroes)
        return 0;
    return static_cast<int>(
        std::count_if(Heroes->begin(), Heroes->end(), [](const Ref<Leveler>& hero) { return hero->HasBeenActive; }));
}

Stat* UIHeroView::currency(StatCode code) const {
    // Null when the currencies were not handed over, so callers check the result before they read
    // it.
    return Currencies ? FindStat(*Currencies, code) : nullptr;
}

UIGenericInfoBarPartial* UIHeroView::rowOf(const Leveler& hero) const {
    if (InfoBars)
        for (const Ref<UIGenericInfoBarPartial>& row : *InfoBars)
            if (row->Leveler.Get() == &hero)
                return row.Get();
    return nullptr;
}

// Tabs, buy count and totals

void UIHeroView::btnClickChangeHeroViewType(int heroViewTypeInt) {
    GameManager::Instance()->HideHandIcon();
    // The button has to pass 1, 2 or 3, as the cast checks nothing. The member of the same name
    // hides the type here, hence the namespace; in front of :: just types and namespaces are
    // looked up, so HeroViewType::Recruit needs none.
    HeroViewType = static_cast<CurrentGame::HeroViewType>(heroViewTypeInt);
    switch (HeroViewType) {
    case HeroViewType::Recruit:
        Pulse(BtnRecruit);
        // The markers that led the player here go at once, while the hero badges wait until the
        // tab is left. The other two cases are where that happens.
        SetShown(BadgeRecruit, false);
        SetShown(UIManager::Instance()->BadgeHeroes(), false);
        break;
    case HeroViewType::Reserve:
        Pulse(BtnReserve);
        clearBadgesIfNeeded();
        break;
    case HeroViewType::Active:
        Pulse(BtnActive);
        clearBadgesIfNeeded();
        break;
    }
    PlayClick();
    scrollToTop();
    Refresh();
}

void UIHeroView::btnClickChangeBuyCount() {
    Press(BtnBuyCount);
    const auto* current = std::find(std::begin(BuyCounts), std::end(BuyCounts), BuyCount);
    // The last count leads back to the first, and so does one that is not in BuyCounts. The end is
    // tested before stepping on, so nothing past the array is read.
    BuyCount = current == std::end(BuyCounts) || current + 1 == std::end(BuyCounts) ? BuyCounts[0] : *(current + 1);
    SetBuyCountText();
    Refresh();
}

void UIHeroView::SetBuyCountText() {
    // The largest choice reads "max"; another count, such as 10, reads "X 10".
    if (TxtBuyCountText)
        TxtBuyCountText->SetText(BuyCount == BuyMaximum ? std::string(BuyMaximumText)
                                                        : BuyCountPrefix + std::to_string(BuyCount));
}

void UIHeroView::btnClickTotalInfo() {
    GameManager::Instance()->HideHandIcon();
    if (const Ref<UIStatsInfoView> stats = UIManager::Instance()->StatsInfoView())
        stats->Show();
}

void UIHeroView::RefreshDpsHpInfo() {
    double dps = 0;
    double hp = 0;
    // The sums run over the rows, so a party member without a row adds nothing, and without rows
    // or a party both totals read as zero.
    if (InfoBars && HeroesActive)
        for (const Ref<UIGenericInfoBarPartial>& row : *InfoBars)
            if (HeroesActive->IsInParty(*row->Leveler)) {
                dps += GetDps(*row->Leveler);
                hp += GetMaxHP(*row->Leveler);
            }
    if (TxtTotalDps)
        TxtTotalDps->SetText(DoubleExtensions::ToStringShort(dps, false));
    if (TxtTotalHP)
        TxtTotalHP->SetText(DoubleExtensions::ToStringShort(hp, false));
    // When another tab is open the texts are updated but the container is not brought up over that
    // tab.
    if (HeroViewType == HeroViewType::Active)
        SetShown(TotalContainer, true);
}

Vec2 UIHeroView::GetTopHeroIconLocation() const {
    // Slot 300 comes first in ListedSlots, so its hero has the top row. If that slot is empty or
    // its row has no icon, the result is a point off the screen, even when other slots are filled.
    PartyMember* member = HeroesActive ? HeroesActive->GetPartyMemberAtHomeSlot(300) : nullptr;
    UIGenericInfoBarPartial* row = member ? rowOf(*member->Leveler) : nullptr;
    if (!row || !row->GenericIcon)
        return OffScreen;
    return row->GenericIcon->Owner().Position();
}

} // namespace Ravelnor::CurrentGame
