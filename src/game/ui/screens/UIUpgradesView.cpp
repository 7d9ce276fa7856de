/*
 * Keeps the list of purchasable upgrades in step with the party, the main world and the chosen
 * filter. Initialize subscribes to level-ups and followAndMakeRows to the upgrades on offer, so a
 * change while the view is visible leads back to Refresh. Refresh makes the rows that are lacking,
 * hides those on show, then brings back the ones that listedRows returns and no bought rival
 * blocks. Rows live in the shared InfoBars and are found again by leveler and upgrade id;
 * PrepareRows does the row-making part ahead of time.
 */
#include "game/ui/screens/UIUpgradesView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "game/battle/party/Party.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/world/ConstantsManager.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

/// What each filter asks an upgrade to carry; All, and a number of no filter, ask for nothing.
constexpr std::pair<UpgradesViewType, AttributeValue> RequiredValues[] = {
    {UpgradesViewType::Offense, AttributeValue::ObjectType_Offense},
    {UpgradesViewType::Defense, AttributeValue::ObjectType_Defense},
    {UpgradesViewType::Economic, AttributeValue::ObjectType_Economic},
    {UpgradesViewType::Misc, AttributeValue::ObjectType_Misc}};

// Null means no demand, and listedRows then leaves out the tag test. A new filter without an entry
// in the table would list the same as All.
AttributeValue requiredValue(UpgradesViewType type) {
    for (const auto& [filter, value] : RequiredValues)
        if (filter == type)
            return value;
    return AttributeValue::Null;
}

// Compares with the two ends only, so the filters must stay numbered without gaps: 1 to 5 pass, 0
// and 6 do not.
bool isFilter(UpgradesViewType type) {
    const int number = static_cast<int>(type);
    return number >= static_cast<int>(UpgradesViewType::All) && number <= static_cast<int>(UpgradesViewType::Misc);
}

Leveler& mainWorldLevel() {
    return *WorldManager::Instance()->World->Level;
}

// Only the first Faction tag counts for rivalry. The pointer aims into the list passed in and is
// good only as long as that list is.
const Attribute* firstFaction(const AttributeList& attributes) {
    for (const Attribute& attribute : attributes)
        if (attribute.Name == AttributeName::Faction)
            return &attribute;
    return nullptr;
}

// Stable, so upgrades of equal level keep the order in which getUnlockables gathered them: heroes,
// guardians, main world.
void orderByUnlockLevel(std::vector<Ref<Unlockable>>& upgrades) {
    std::stable_sort(upgrades.begin(), upgrades.end(), [](const Ref<Unlockable>& a, const Ref<Unlockable>& b) {
        return a->UnlockLevel < b->UnlockLevel;
    });
}

} // namespace

void UIUpgradesView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields.Required("container", container).Required("scrollContainer", scrollContainer);
    fields.Required("scrollContent", scrollContent);
    fields.Required("btnAll", btnAll).Required("btnMisc", btnMisc).Required("btnOffense", btnOffense);
    fields.Required("btnDefense", btnDefense).Required("btnEconomic", btnEconomic);
    fields.Required("txtTotalDps", txtTotalDps).Required("txtTotalHP", txtTotalHP).Required("txtEmpty", txtEmpty);
}

void UIUpgradesView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("btnClickChangeUpgradesViewType", *this, &UIUpgradesView::btnClickChangeUpgradesViewType);
}

void UIUpgradesView::Initialize() {
    SceneObject& list = scrollContent->Owner();
    for (const Ref<UIGenericInfoBarPartial>& row : *InfoBars) {
        row->View = *this;
        row->Owner().SetParent(&list, Keep::LocalPlacement);
        row->Owner().SetLocalScale({1, 1});
        row->CloneIcon(false);
    }
    txtEmpty->Owner().SetParent(&list, Keep::LocalPlacement);
    txtEmpty->Owner().SetLocalScale({1, 1});
    // Listens to all heroes and guardians, not just those in the party, so a change of party needs
    // no new subscriptions.
    for (const std::vector<Ref<Leveler>>* levelers : {Heroes, Guardians})
        for (const Ref<Leveler>& leveler : *levelers)
            leveler->OnLevelUp.Add(*this, &UIUpgradesView::onLevelerLevelUp);
    UIView::Initialize();
}

void UIUpgradesView::Show() {
    upgradesViewType = UpgradesViewType::All;
    scrollToTop();
    UIView::Show();
}

void UIUpgradesView::Hide(float hideDelay) {
    clearBadgesIfNeeded();
    UIView::Hide(hideDelay);
}

// GetUnlockedUnlockables takes the opposite flag: `locked` true asks it with false and gives what
// is still to buy, `locked` false gives what is bought. IsUnlockable narrows both lists.
std::vector<Ref<Unlockable>> UIUpgradesView::getUnlockables(bool locked) const {
    std::vector<Ref<Unlockable>> found;
    const auto take = [&found, locked](const Leveler& leveler) {
        for (const Ref<Unlockable>& upgrade : leveler.GetUnlockedUnlockables(!locked))
            if (upgrade->IsUnlockable())
                found.push_back(upgrade);
    };
    // A prestige slot that is empty or not active is passed over.
    const auto takeWithRanks = [&take](const Leveler& leveler) {
        take(leveler);
        for (const Ref<Leveler>& prestige : leveler.PrestigeLevelers)
            if (prestige && prestige->IsActive)
                take(*prestige);
    };
    for (const Ref<Party>& party : {HeroesActive, GuardiansActive})
        for (const Ref<Leveler>& member : party->Levelers())
            takeWithRanks(*member);
    takeWithRanks(mainWorldLevel());
    return found;
}

void UIUpgradesView::Refresh() {
    needsHideBadges = true;
    const std::vector<Ref<Unlockable>> available = getUnlockables(true);
    const std::vector<Ref<Unlockable>> unlocked = getUnlockables(false);

    double totalDps = 0;
    double totalHP = 0;
    // The totals add up the heroes alone; active guardians bring upgrades to the list but nothing
    // to these sums.
    for (const Ref<Leveler>& hero : HeroesActive->Levelers()) {
        totalDps += GetDps(*hero);
        totalHP += GetMaxHP(*hero);
    }

    // Must come before listedRows, which looks only at InfoBars: an upgrade without a row could
    // not be listed.
    followAndMakeRows(available);
    // A purchase, a filter or a change of party may have shortened the list, so all visible rows
    // go first and those that still qualify come back below.
    for (const Ref<UIGenericInfoBarPartial>& row : *InfoBars)
        if (row->Owner().IsActiveSelf()) {
            row->SubViewVisible = false;
            row->Owner().SetActive(false);
        }

    int shown = 0;
    for (UIGenericInfoBarPartial* row : listedRows()) {
        // A bought rival keeps the others of its faction out of the list.
        const Attribute* faction = firstFaction(row->Unlockable->Attributes);
        if (faction && alreadyUnlockedSameFactionUnlockable(*faction, unlocked))
            continue;
        row->Owner().SetActive(true);
        // Set on each refresh, because the row may have been placed elsewhere by the hero detail
        // or come straight from makeRow, which does not put it in this list.
        row->Owner().SetParent(&scrollContent->Owner(), Keep::LocalPlacement);
        row->Owner().SetLocalScale({1, 1});
        row->SubViewVisible = true;
        // Counts only the rows shown: if a rival blocks the second of three, the first gets index
        // 0 and the third index 1.
        row->Owner().SetSiblingIndex(shown++);
        row->Refresh();
    }

    if (shown == 0)
        txtEmpty->SetText(std::string(EmptyText));
    txtEmpty->Owner().SetActive(shown == 0);
    txtTotalDps->SetText(DoubleExtensions::ToStringShort(totalDps, false));
    txtTotalHP->SetText(DoubleExtensions::ToStringShort(totalHP, false));
    setUpgradesViewTypeButtons();
}

// With five upgrades lacking a row and a count of 2, the two of lowest level get rows and the
// answer is true; with only two lacking it is false.
bool UIUpgradesView::PrepareRows(int count) {
    std::vector<Ref<Unlockable>> missing;
    for (const Ref<Unlockable>& upgrade : getUnlockables(true))
        if (!rowFor(*upgrade))
            missing.push_back(upgrade);
    orderByUnlockLevel(missing);
    const bool isMore = Count(missing) > count;
    // A negative count becomes 0 before the conversion to an unsigned size could turn it into a
    // huge one.
    missing.resize(std::min(missing.size(), static_cast<std::size_t>(std::max(count, 0))));
    // New rows are appended, so those from this index on are the ones made in this call. With ten
    // rows before and two made, only rows 10 and 11 are hidden and the rows on show stay as they
    // are.
    const std::size_t made = InfoBars->size();
    followAndMakeRows(missing);
    for (std::size_t i = made; i < InfoBars->size(); ++i) {
        UIGenericInfoBarPartial& row = *(*InfoBars)[i];
        row.SubViewVisible = false;
        row.Owner().SetActive(false);
    }
    return isMore;
}

void UIUpgradesView::followAndMakeRows(const std::vector<Ref<Unlockable>>& available) {
    std::vector<Ref<Unlockable>> ordered = available;
    orderByUnlockLevel(ordered);
    for (const Ref<Unlockable>& upgrade : ordered) {
        // Replaced rather than doubled, also while that very event is being raised: a raise calls those who were
        // subscribed when it began, once each.
        upgrade->OnUnlocked.Remove(*this, &UIUpgradesView::handleUnlockableEvents);
        upgrade->OnUnlocked.Add(*this, &UIUpgradesView::handleUnlockableEvents);
        if (!rowFor(*upgrade))
            makeRow(*upgrade);
    }
}

// Both ids must match. The leveler compared is the root leveler, as makeRow stores it, not
// ParentLeveler; if the two methods stopped agreeing, each refresh would make another row for the
// same upgrade.
UIGenericInfoBarPartial* UIUpgradesView::rowFor(const Unlockable& upgrade) const {
    const Ref<Leveler> root = upgrade.RootLeveler();
    if (!root)
        return nullptr;
    for (const Ref<UIGenericInfoBarPartial>& row : *InfoBars)
        if (row->Leveler && row->Unlockable && row->Leveler->Id == root->Id && row->Unlockable->Id == upgrade.Id)
            return row.Get();
    return nullptr;
}

void UIUpgradesView::makeRow(Unlockable& upgrade) {
    const SceneObject& rowTemplate = *ConstantsManager::Instance()->DefaultUIGenericInfoBarPartialForCloning;
    UIGenericInfoBarPartial& row = MonoFactoryManager::Instance()->Clone(
        Require(rowTemplate.Get<UIGenericInfoBarPartial>()), &Owner(), true, false, "");
    // Named for its leveler and what it sells, so that a row can be found by its path.
    row.Owner().Name = upgrade.RootLeveler()->Id + " " + upgrade.Id;
    // All that the row works with is set before its Initialize runs.
    row.GameStats = GameStats;
    row.Currencies = Currencies;
    row.Guardians = Guardians;
    row.Leveler = upgrade.RootLeveler();
    row.Unlockable = upgrade;
    row.HeroesActive = HeroesActive;
    row.View = *this;
    row.CloneIcon(false);
    row.Initialize();
    // Appending can move the vector's storage, so this must not run inside a loop over InfoBars;
    // Refresh and PrepareRows loop over it only afterwards.
    InfoBars->push_back(row);
}

// The main world counts as a member, so its upgrades can be listed whatever the party is.
bool UIUpgradesView::belongsToParty(const Leveler& parent) const {
    for (const Ref<Party>& party : {HeroesActive, GuardiansActive})
        for (const Ref<Leveler>& member : party->Levelers())
            if (member->Id == parent.Id)
                return true;
    return parent.Id == mainWorldLevel().Id;
}

// Tests all rows afresh, since a row outlives its offer: the upgrade may have been bought, or its
// leveler may have left the party.
std::vector<UIGenericInfoBarPartial*> UIUpgradesView::listedRows() const {
    const AttributeValue required = requiredValue(upgradesViewType);
    std::vector<UIGenericInfoBarPartial*> rows;
    for (const Ref<UIGenericInfoBarPartial>& row : *InfoBars) {
        const Unlockable* upgrade = row->Unlockable.Get();
        const Leveler* parent = upgrade ? upgrade->ParentLeveler.Get() : nullptr;
        // Upgrades that unlock by themselves are not offered. Equality passes the level test: an
        // UnlockLevel of 10 is listed from level 10 on.
        if (!parent || upgrade->Unlocked || upgrade->AutoUnlock || parent->CurrentLevel < upgrade->UnlockLevel)
            continue;
        if (required != AttributeValue::Null && !HasValue(upgrade->Attributes, required))
            continue;
        if (belongsToParty(*parent))
            rows.push_back(row.Get());
    }
    // The id breaks ties, so rows of equal level keep the same order whichever was made first.
    std::stable_sort(rows.begin(), rows.end(), [](const UIGenericInfoBarPartial* a, const UIGenericInfoBarPartial* b) {
        if (a->Unlockable->UnlockLevel != b->Unlockable->UnlockLevel)
            return a->Unlockable->UnlockLevel < b->Unlockable->UnlockLevel;
        return a->Unlockable->Id < b->Unlockable->Id;
    });
    return rows;
}

// Refresh passes only what the party and the main world have bought, so a rival bought on a hero
// outside the party blocks nothing.
bool UIUpgradesView::alreadyUnlockedSameFactionUnlockable(const Attribute& faction,
                                                          const std::vector<Ref<Unlockable>>& unlockedUnlockables) {
    return std::any_of(unlockedUnlockables.begin(), unlockedUnlockables.end(),
                       [&faction](const Ref<Unlockable>& each) { return HasValue(each->Attributes, faction.Value); });
}

Ref<Button> UIUpgradesView::buttonFor(UpgradesViewType type) const {
    switch (type) {
    case UpgradesViewType::All: return btnAll;
    case UpgradesViewType::Offense: return btnOffense;
    case UpgradesViewType::Defense: return btnDefense;
    case UpgradesViewType::Economic: return btnEconomic;
    case UpgradesViewType::Misc: return btnMisc;
    default: return {};
    }
}

void UIUpgradesView::setUpgradesViewTypeButtons() {
    // With a number that is no filter the buttons stay as they were; the loop below would make all
    // five tappable, as none would be current.
    if (!isFilter(upgradesViewType))
        return;
    for (const UpgradesViewType type : {UpgradesViewType::All, UpgradesViewType::Offense, UpgradesViewType::Defense,
                                        UpgradesViewType::Economic, UpgradesViewType::Misc})
        buttonFor(type)->SetInteractable(type != upgradesViewType);
}

void UIUpgradesView::btnClickChangeUpgradesViewType(int upgradesViewTypeInt) {
    upgradesViewType = static_cast<UpgradesViewType>(upgradesViewTypeInt);
    // Unlike the other screens' filters, these make no sound.
    HeroScreenParts::Pulse(buttonFor(upgradesViewType));
    scrollToTop();
    Refresh();
}

void UIUpgradesView::scrollToTop() {
    scrollContainer->ScrollToTop();
}

// Refresh sets the flag and this resets it, so hiding the view again without a refresh in between
// does not clear the badges a second time.
void UIUpgradesView::clearBadgesIfNeeded() {
    if (!needsHideBadges)
        return;
    UIManager::Instance()->ClearBadges(BadgeType::Upgrade);
    needsHideBadges = false;
}

void UIUpgradesView::onLevelerLevelUp(LevelerBase& /*levelerBase*/, int /*oldLevel*/, int /*newLevel*/) {
    RefreshIfVisible();
}

// The arguments don't matter, as Refresh works out the list from the levelers' state. Buying an
// upgrade and losing it take the same path, which is also how rivals leave the list and return.
void UIUpgradesView::handleUnlockableEvents(Unlockable& /*unlockable*/, bool /*unlocked*/) {
    RefreshIfVisible();
}

} // namespace Ravelnor::CurrentGame
