/*
 * Lists the found items as icons in a scrolled grid, with filter buttons and a count. The icons
 * are not made here: GearIcons is a shared set that other screens also move about, so a redraw
 * switches all of them off, then sorts, reclaims and switches on those that pass the filter.
 * Showing the screen resets the filter, a filter button changes it, and item or mode events redraw
 * the view while it is visible. The equip button hands the items over to the loadout selection.
 */
#include "game/ui/screens/UIGearView.h"

#include "engine/canvas/Actions.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/NumberText.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/heroes/UISelectLoadoutView.h"
#include "game/ui/screens/UIGearInfoView.h"
#include "game/ui/shell/BadgeItem.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ConstantsManager.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

using namespace HeroScreenParts;
using namespace WidgetParts;

namespace {

constexpr std::string_view FoundCaption = "Items Found\n";

/// The tag that each filter lists by; none lists every item found.
AttributeValue filterValue(GearViewType type) {
    switch (type) {
    case GearViewType::Weapons: return AttributeValue::ObjectType_Dungeon;
    case GearViewType::Armor: return AttributeValue::ObjectType_Raid;
    case GearViewType::Misc: return AttributeValue::ObjectType_Special;
    default: return AttributeValue::Null;
    }
}

bool isFound(const Leveler& item) {
    return item.CurrentLevel > 0;
}

bool carries(const Leveler& item, AttributeValue value) {
    return HasValue(item.Attributes, value);
}

bool isUnique(const Leveler& item) {
    return HasAttribute(item.Attributes, AttributeName::ObjectType, AttributeValue::ObjectType_Special);
}

int stars(const Leveler& item) {
    return PrestigeLevel(item, StarLeveler);
}

/// Equipped first, then unique, wards last, more stars first, then by name.
bool listedBefore(const Ref<UIGenericIconPartial>& a, const Ref<UIGenericIconPartial>& b) {
    // Each test decides only where the two items differ; otherwise the next one is asked. A worn
    // item with one star therefore stands before an unworn unique one with five.
    const Leveler& x = *a->Leveler;
    const Leveler& y = *b->Leveler;
    const bool xEquipped = carries(x, AttributeValue::ObjectType_Equipped);
    const bool yEquipped = carries(y, AttributeValue::ObjectType_Equipped);
    if (xEquipped != yEquipped)
        return xEquipped;
    if (isUnique(x) != isUnique(y))
        return isUnique(x);
    // Here the item without the tag goes first, so the answer is yWard, the reverse of the two
    // tests above.
    const bool xWard = carries(x, AttributeValue::ItemType_Ward);
    const bool yWard = carries(y, AttributeValue::ItemType_Ward);
    if (xWard != yWard)
        return yWard;
    if (stars(x) != stars(y))
        return stars(x) > stars(y);
    return x.ReferenceName < y.ReferenceName;
}

} // namespace

void UIGearView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields.Required("container", Container).Required("scrollContainer", ScrollContainer);
    fields.Required("scrollContent", ScrollContent);
    fields.Required("btnAll", BtnAll).Required("btnWeapons", BtnWeapons).Required("btnArmor", BtnArmor);
    fields.Required("btnMisc", BtnMisc).Required("btnEquipItems", BtnEquipItems);
    fields.Required("txtFound", TxtFound).Required("txtEmpty", TxtEmpty).Required("txtMisc", TxtMisc);
}

void UIGearView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("btnClickChangeGearViewType", *this, &UIGearView::btnClickChangeGearViewType);
    actions("btnClickEquipItems", *this, &UIGearView::btnClickEquipItems);
}

// Lifecycle

void UIGearView::Initialize() {
    TxtEmpty->Owner().SetParent(&ScrollContent->Owner(), Keep::LocalPlacement);
    TxtEmpty->Owner().SetLocalScale({1, 1});
    // The items and the director live as long as the scene, so these subscriptions are never ended.
    for (const Ref<Leveler>& item : *Gear) {
        // An item that is active already has no activation left to wait for, but it can still gain
        // levels.
        if (!item->IsActive)
            item->OnIsActive.Add(*this, &UIGearView::RefreshIfVisible);
        item->OnLevelUp.Add(*this, &UIGearView::RefreshIfVisible);
    }
    GameManager::Instance()->OnRankOnlyModeChanged.Add(*this, &UIGearView::onRankOnlyModeChanged);
    UIView::Initialize();
}

// Both resets come before the base class shows the view, so each opening starts at the top of the
// full list.
void UIGearView::Show() {
    gearViewType = GearViewType::All;
    scrollToTop();
    UIView::Show();
}

void UIGearView::Hide(float hideDelay) {
    clearBadgesIfNeeded();
    UIView::Hide(hideDelay);
}

void UIGearView::scrollToTop() {
    SceneObject& content = ScrollContent->Owner();
    content.SetLocalPosition({content.LocalPosition().X, 0});
}

// Refresh arms the flag and Hide calls this, so the badges last while the screen is open and are
// cleared once per visit.
void UIGearView::clearBadgesIfNeeded() {
    if (!needsHideBadges)
        return;
    UIManager::Instance()->ClearBadges(BadgeType::Gear);
    needsHideBadges = false;
}

void UIGearView::onRankOnlyModeChanged(GameManager& /*gameManager*/, bool /*rankOnlyMode*/) {
    RefreshIfVisible();
}

// Refresh

void UIGearView::Refresh() {
    // Set ahead of the early return below, so that even a call that redraws nothing arms the badge
    // clearing.
    needsHideBadges = true;
    UIManager& hub = *UIManager::Instance();
    const auto isOpen = [](const auto& view) { return view && view->IsVisible(); };
    // The detail may be holding one of these icons; redrawing now would pull it out of there and
    // into the list.
    if (isOpen(hub.GearInfoView()) || isOpen(hub.SelectLoadoutView()))
        return;

    const AttributeValue filter = filterValue(gearViewType);
    showRankOnlyMode(GameManager::Instance()->RankOnlyMode);

    std::vector<Ref<UIGenericIconPartial>> listed;
    // The total takes in every item that passes the filter, found or not, while listed gets just
    // the found ones. With 8 dungeon items of which 3 are found, Weapons shows 3/8.
    int total = 0;
    for (const Ref<UIGenericIconPartial>& icon : *GearIcons) {
        const Leveler& item = *icon->Leveler;
        const bool passes = filter == AttributeValue::Null || carries(item, filter);
        total += passes;
        if (passes && isFound(item))
            listed.push_back(icon);
    }
    TxtFound->SetText(std::string(FoundCaption) + GroupedText(static_cast<double>(listed.size())) + "/" +
                      GroupedText(total));

    // Icons of items that the filter leaves out, and any that another screen left shown.
    for (const Ref<UIGenericIconPartial>& icon : *GearIcons)
        if (icon->Owner().IsActiveSelf())
            icon->Owner().SetActive(false);

    // Items that tie on every test keep their order from GearIcons. All icons are off by now, and
    // placeIcons turns on the listed ones.
    std::stable_sort(listed.begin(), listed.end(), listedBefore);
    placeIcons(listed);
    SetShown(TxtEmpty, false);
    setUpgradesViewTypeButtons();
}

// The mode swaps the filter and equip buttons for one label; the chosen filter is left as it is
// and still applies.
void UIGearView::showRankOnlyMode(bool rankOnlyMode) {
    SetShown(TxtMisc, rankOnlyMode);
    for (const Ref<Button>& button : {BtnAll, BtnWeapons, BtnArmor, BtnMisc, BtnEquipItems})
        SetShown(button, !rankOnlyMode);
}

void UIGearView::placeIcons(std::vector<Ref<UIGenericIconPartial>>& listed) {
    int position = 0;
    for (const Ref<UIGenericIconPartial>& icon : listed) {
        SceneObject& object = icon->Owner();
        // View, clickability, parent and scale are all set anew, because the detail changes them
        // when it borrows an icon and may not have given it back.
        icon->View = *this;
        icon->Clickable = true;
        object.SetActive(true);
        object.SetParent(&ScrollContent->Owner(), Keep::LocalPlacement);
        object.SetLocalScale({IconScale, IconScale});
        // Counting up from 0 gives the icons their sorted order among the grid's children and
        // pushes the hidden ones and TxtEmpty behind them.
        object.SetSiblingIndex(position++);
        icon->IsFromGearScreen = true;
        icon->Refresh();
    }
}

void UIGearView::setUpgradesViewTypeButtons() {
    // The current filter's button is disabled, which also marks it; a value without a button
    // leaves all four untouched.
    const Ref<Button> current = filterButton(static_cast<int>(gearViewType));
    if (!current)
        return;
    for (const Ref<Button>& button : {BtnAll, BtnWeapons, BtnArmor, BtnMisc})
        SetInteractable(button, button != current);
}

Ref<Button> UIGearView::filterButton(int gearViewTypeInt) const {
    switch (static_cast<GearViewType>(gearViewTypeInt)) {
    case GearViewType::All: return BtnAll;
    case GearViewType::Weapons: return BtnWeapons;
    case GearViewType::Armor: return BtnArmor;
    case GearViewType::Misc: return BtnMisc;
    default: return {};
    }
}

// Buttons

void UIGearView::btnClickChangeGearViewType(int gearViewTypeInt) {
    const auto pressed = static_cast<GearViewType>(gearViewTypeInt);
    // Choosing the filter already in force goes back to All. With Armor (3) in force, 3 gives All
    // and 2 gives Weapons.
    gearViewType = pressed == gearViewType || pressed == GearViewType::All ? GearViewType::All : pressed;
    Press(filterButton(gearViewTypeInt));
    scrollToTop();
    Refresh();
}

void UIGearView::btnClickEquipItems() {
    Press(BtnEquipItems);
    std::vector<Ref<Leveler>> equipped, found;
    for (const Ref<Leveler>& item : *Gear) {
        // A worn item that is also found goes into both lists: one is the present choice, the
        // other what can be chosen from.
        if (ConstantsManager::IsItemEquipped(*item))
            equipped.push_back(item);
        if (isFound(*item))
            found.push_back(item);
    }
    UISelectLoadoutView& selection = *UIManager::Instance()->SelectLoadoutView();
    // The old slots are emptied before the new choice goes in, and everything is set before Show.
    // Once the selection is visible, Refresh here returns early until it closes.
    selection.ClearSlots();
    selection.Levelers = found;
    selection.SetLevelersSelected(equipped);
    selection.SelectModeType = SelectModeType::ItemsEquipFromMainGearScreen;
    selection.SortByGuardian = false;
    selection.GetPlainClonedIcons(equipped);
    selection.Show();
}

} // namespace Ravelnor::CurrentGame
