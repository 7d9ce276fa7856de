/*
 * Lets the player pick up to five heroes or items from a list of rows and shows the choice as
 * icons in slots. The selection is the ordered list levelersSelected; onSelected edits it when a
 * row is switched, and refreshSlots then lays the icons out from it. Icons are cloned once per id,
 * kept in clonedSlotIcons and hidden or shown again as needed. How the screen ends depends on
 * SelectModeType: for a battle the selection goes back to the receiver, otherwise Done equips the
 * chosen items and the gear screen is refreshed.
 */
#include "game/ui/heroes/UISelectLoadoutView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/heroes/LoadoutReceiver.h"
#include "game/ui/screens/UIGearView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ConstantsManager.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

using namespace HeroScreenParts;
using WidgetParts::SetShown;

void UISelectLoadoutView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields("container", Container)("slotsContainer", SlotsContainer)("scrollContainer", ScrollContainer);
    fields("scrollContent", ScrollContent)("txtHeader", TxtHeader)("txtNoRecords", TxtNoRecords);
    fields("btnDone", BtnDone)("txtBtnDoneText", TxtBtnDoneText)("btnClose", BtnClose)("btnClearAll", BtnClearAll);
    fields("slots", Slots)("genericIcon", GenericIcon);
}

void UISelectLoadoutView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("btnClickClearAll", *this, &UISelectLoadoutView::btnClickClearAll);
    actions("btnClickButtonDone", *this, &UISelectLoadoutView::btnClickButtonDone);
    actions("ClickBtnClose", *this, &UISelectLoadoutView::ClickBtnClose);
}

// Decides between the two ways of leaving the screen: handing the selection to the battle view, or
// returning to the gear screen.
bool UISelectLoadoutView::choosesForBattle() const {
    return SelectModeType == SelectModeType::Heroes || SelectModeType == SelectModeType::Items;
}

// Set-up and showing

void UISelectLoadoutView::Initialize() {
    if (TxtNoRecords && ScrollContent) {
        // Moved into the list's content, the note takes part in its layout and scrolls with it;
        // the scale is reset because the local placement is kept.
        TxtNoRecords->Owner().SetParent(&ScrollContent->Owner(), Keep::LocalPlacement);
        TxtNoRecords->Owner().SetLocalScale({1, 1});
    }
    SelectModeType = SelectModeType::Heroes;
    UIView::Initialize();
}

void UISelectLoadoutView::Show() {
    if (ScrollContainer)
        ScrollContainer->ScrollToTop();
    UIView::Show();
}

// The selection

void UISelectLoadoutView::SetLevelersSelected(const std::vector<Ref<Leveler>>& selected) {
    // There are five slots; a longer list would overrun them and leave every row selectable.
    levelersSelected.assign(selected.begin(),
                            selected.begin() + std::min<std::ptrdiff_t>(Count(selected), MaxSelected));
}

// Finds hidden icons too, which is what lets the callers show an earlier clone again instead of
// making a second one for the same id.
UIGenericIconPartial* UISelectLoadoutView::iconOf(const std::string& id) const {
    for (const Ref<UIGenericIconPartial>& icon : clonedSlotIcons)
        if (icon->Leveler && icon->Leveler->Id == id)
            return icon.Get();
    return nullptr;
}

UIGenericInfoBarPartial* UISelectLoadoutView::rowOf(const std::string& id) const {
    for (const Ref<UIGenericInfoBarPartial>& row : infoBars)
        if (row->Leveler && row->Leveler->Id == id)
            return row.Get();
    return nullptr;
}

// Compares ids and not objects, so another object with the same id counts as selected.
bool UISelectLoadoutView::isSelected(const std::string& id) const {
    return std::any_of(levelersSelected.begin(), levelersSelected.end(),
                       [&](const Ref<Leveler>& each) { return each->Id == id; });
}

UIGenericIconPartial& UISelectLoadoutView::cloneSlotIcon(Leveler& leveler) {
    UIGenericIconPartial& icon = MonoFactoryManager::Instance()->Clone(*GenericIcon, nullptr, true, false, "");
    icon.View = *this;
    icon.Clickable = true;
    icon.Cloned = true;
    // In these three modes the icon gets the plain mode instead of the screen's; in other modes
    // the clone's mode is left alone.
    if (SelectModeType == SelectModeType::Heroes || SelectModeType == SelectModeType::Items ||
        SelectModeType == SelectModeType::ItemsEquipFromMainGearScreen)
        icon.SelectModeType = SelectModeType::Plain;
    icon.SetLeveler(leveler);
    return icon;
}

void UISelectLoadoutView::ClearSlots() {
    // An empty selection means hide all the icons; otherwise just those of the selected entries
    // are hidden. The selection itself is not changed here.
    if (levelersSelected.empty()) {
        for (const Ref<UIGenericIconPartial>& icon : clonedSlotIcons)
            icon->Owner().SetActive(false);
        return;
    }
    for (const Ref<Leveler>& leveler : levelersSelected)
        if (UIGenericIconPartial* icon = iconOf(leveler->Id))
            icon->Owner().SetActive(false);
}

// Returns icons in the order of the given list. They come from the same store as the slot icons,
// so one that sits in a slot is handed out itself and loses its selected mark; an id given twice
// yields the same icon twice.
std::vector<Ref<UIGenericIconPartial>>
UISelectLoadoutView::GetPlainClonedIcons(const std::vector<Ref<Leveler>>& levelers) {
    std::vector<Ref<UIGenericIconPartial>> icons;
    icons.reserve(levelers.size());
    for (const Ref<Leveler>& leveler : levelers) {
        UIGenericIconPartial* icon = iconOf(leveler->Id);
        if (icon) {
            icon->Owner().SetActive(true);
        } else {
            icon = &cloneSlotIcon(*leveler);
            icon->Initialize();
            icon->Refresh();
            clonedSlotIcons.push_back(*icon);
        }
        icon->Selected = false;
        icons.push_back(*icon);
    }
    return icons;
}

// Presses the item's row instead of editing the selection here, and does nothing if no row has
// that id.
void UISelectLoadoutView::RemoveItem(Leveler& leveler) {
    if (UIGenericInfoBarPartial* row = rowOf(leveler.Id))
        row->ClickBtnBuy();
}

void UISelectLoadoutView::onSelected(UIGenericInfoBarPartial& row, bool selected) {
    // Kept in step with the list by hand below, since the rows' limits at the end are set from it.
    int count = Count(levelersSelected);
    const std::string& id = row.Leveler->Id;
    if (!selected) {
        const auto found = std::find_if(levelersSelected.begin(), levelersSelected.end(),
                                        [&](const Ref<Leveler>& each) { return each->Id == id; });
        if (found != levelersSelected.end()) {
            // refreshSlots visits just the icons still selected, so the removed one has to be
            // hidden here.
            if (UIGenericIconPartial* icon = iconOf(id))
                icon->Owner().SetActive(false);
            levelersSelected.erase(found);
            refreshSlots();
            --count;
        }
    } else if (count < MaxSelected && !isSelected(id)) {
        if (!iconOf(id)) {
            UIGenericIconPartial& icon = cloneSlotIcon(*row.Leveler);
            icon.Initialize();
            clonedSlotIcons.push_back(icon);
        }
        // The entry from Levelers with this id is preferred over the row's own object, which
        // serves as the fallback.
        const auto candidate =
            std::find_if(Levelers.begin(), Levelers.end(), [&](const Ref<Leveler>& each) { return each->Id == id; });
        levelersSelected.push_back(candidate != Levelers.end() ? *candidate : row.Leveler);
        refreshSlots();
        ++count;
    }
    // With five chosen, the restricted rows that are not selected are locked, while the selected
    // ones stay usable so that they can be given up. Dropping from five to four unlocks them all
    // again.
    for (const Ref<UIGenericInfoBarPartial>& each : infoBarsRestricted)
        each->Selectable = count != MaxSelected || each->Selected();
}

// The place in the selection is the slot number, so the slots fill without gaps: with A, B, C
// chosen, removing B moves C from the third slot to the second.
void UISelectLoadoutView::refreshSlots() {
    const std::size_t shown = std::min(levelersSelected.size(), Slots.size());
    for (std::size_t i = 0; i < shown; ++i) {
        UIGenericIconPartial* icon = iconOf(levelersSelected[i]->Id);
        if (!icon) {
            // Whoever preselected it did not make its icon; it is made here rather than left out.
            icon = &cloneSlotIcon(*levelersSelected[i]);
            icon->Initialize();
            clonedSlotIcons.push_back(*icon);
        }
        SceneObject& slot = Slots[i]->Owner();
        icon->Owner().SetActive(true);
        icon->Owner().SetParent(&slot, Keep::LocalPlacement);
        // The local placement survives the change of parent, so scale and position are reset to
        // fit the icon to its new slot.
        icon->Owner().SetLocalScale({1, 1});
        icon->Owner().SetLocalPosition({});
        icon->Selected = true;
        icon->Refresh();
    }
    refreshButtonDone();
}

void UISelectLoadoutView::refreshButtonDone() {
    // Heroes need a full team of MaxSelected; in the other modes Done stays enabled with any
    // number, even none.
    const bool enabled = SelectModeType != SelectModeType::Heroes || Count(levelersSelected) >= MaxSelected;
    SetInteractable(BtnDone, enabled);
    SetAlpha(TxtBtnDoneText, enabled ? 1.0f : DimmedAlpha);
}

// Buttons

void UISelectLoadoutView::btnClickClearAll() {
    Press(BtnClearAll);
    // Emptied before ClearSlots, which then takes its branch for an empty selection and hides all
    // the icons.
    levelersSelected.clear();
    ClearSlots();
    Refresh();
}

void UISelectLoadoutView::handBack() {
    // The cast gives null if there is no such view or it does not take loadouts, and then nothing
    // is handed back.
    if (auto* receiver = dynamic_cast<LoadoutReceiver*>(UIManager::Instance()->PortalInfoBattleView().Get()))
        receiver->SetLevelersSelected(levelersSelected, SelectModeType);
}

void UISelectLoadoutView::btnClickButtonDone() {
    Press(BtnDone);
    Hide(0);
    if (choosesForBattle()) {
        handBack();
    } else if (!levelersSelected.empty()) {
        equipSelectedItems();
        if (const Ref<UI::UIView> gear = UIManager::Instance()->GearView())
            gear->Refresh();
    } else {
        showGearAgain();
    }
}

// Closing in a battle mode still hands the current selection back, as Done does; in the other
// modes it equips nothing.
void UISelectLoadoutView::ClickBtnClose() {
    Press(BtnClose);
    if (choosesForBattle())
        handBack();
    Hide(0);
    if (!choosesForBattle())
        showGearAgain();
}

void UISelectLoadoutView::showGearAgain() {
    // The item detail, opened from a chosen slot and left by its remove button, keeps the gear screen's icon of that
    // item; the gear screen under this one takes it back into its grid only when it refreshes.
    if (const Ref<UI::UIView> gear = UIManager::Instance()->GearView())
        gear->RefreshIfVisible();
}

void UISelectLoadoutView::equipSelectedItems() {
    // Gathered before the first EquipItem call, so the calls cannot affect which items are
    // visited.
    std::vector<Ref<Leveler>> equipped;
    for (const Ref<Leveler>& item : Levelers)
        if (ConstantsManager::IsItemEquipped(*item))
            equipped.push_back(item);
    // Equipped items that are no longer chosen come first, then chosen ones not yet equipped. With
    // A and B equipped and B and C chosen, EquipItem is called for A and then for C; B needs no
    // call.
    for (const Ref<Leveler>& item : equipped)
        if (!isSelected(item->Id))
            ConstantsManager::EquipItem(*item, true);
    for (const Ref<Leveler>& item : levelersSelected)
        if (!ConstantsManager::IsItemEquipped(*item))
            ConstantsManager::EquipItem(*item, true);
}

} // namespace Ravelnor::CurrentGame
