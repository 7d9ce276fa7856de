// Which candidates the loadout selection lists, with their rows made once and found again by id, and in what order:
// heroes class by class, those of the guardian's faction first when asked; items by their stars.

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Layout.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "game/battle/party/Party.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/heroes/UISelectLoadoutView.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ConstantsManager.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

using namespace HeroScreenParts;

namespace {

constexpr const char* HeaderHeroes = "Select Heroes";
constexpr const char* HeaderItems = "Select Items";
constexpr const char* HeaderEquip = "Equip Items";
constexpr const char* NoHeroes = "You don't have any heroes that match the restrictions.";
constexpr const char* NoItems = "You don't have any equipable items yet";
// Upper limits on the rows listed, one for choosing battle items and one for equipping. They are
// applied after sorting by stars.
constexpr std::ptrdiff_t ItemCapForBattle = 200;
constexpr std::ptrdiff_t ItemCapToEquip = 500;

/// The classes that the list shows, in its order. Heroes of other classes get a row that is never shown.
constexpr AttributeValue ClassOrder[] = {
    AttributeValue::ClassType_Warrior,     AttributeValue::ClassType_Paladin, AttributeValue::ClassType_Druid,
    AttributeValue::ClassType_Assassin,    AttributeValue::ClassType_Mage,    AttributeValue::ClassType_Wizard,
    AttributeValue::ClassType_Necromancer, AttributeValue::ClassType_Hunter,  AttributeValue::ClassType_Cleric,
    AttributeValue::ClassType_Shaman,      AttributeValue::ClassType_Bard};

/// The first faction of a leveler; none when it has no faction.
std::optional<AttributeValue> factionOf(const Leveler& leveler) {
    // Returned as an optional, so that having no faction stays distinct from every real value.
    const Attribute* faction = WidgetParts::FirstFaction(leveler.Attributes);
    return faction ? std::optional(faction->Value) : std::nullopt;
}

bool byStarsHighestFirst(const Ref<Leveler>& a, const Ref<Leveler>& b) {
    // An item without stars sorts with those of none.
    return PrestigeLevel(*a, StarLeveler) > PrestigeLevel(*b, StarLeveler);
}

} // namespace

// Rebuilds the list for the current mode. The selection is counted once, up front, and that count
// decides which rows can still be picked. The restricted rows are cleared here because buildRows
// only appends to them. The slots are refreshed even when the list turns out empty.
void UISelectLoadoutView::Refresh() {
    const int startingCount = Count(levelersSelected);
    infoBarsRestricted.clear();
    if (SelectModeType == SelectModeType::Heroes)
        refreshHeroes(startingCount);
    else
        refreshItems(startingCount);
    refreshSlots();
}

// Rows are only switched off, never destroyed, so a later refresh can show them again.
void UISelectLoadoutView::hideListedRows() {
    for (const Ref<UIGenericInfoBarPartial>& row : infoBars)
        if (row->Owner().IsActiveSelf()) {
            row->SubViewVisible = false;
            row->Owner().SetActive(false);
        }
}

void UISelectLoadoutView::refreshHeroes(int startingCount) {
    if (TxtHeader)
        TxtHeader->SetText(HeaderHeroes);
    // Heroes are taken as given, with no filter or cap here, unlike items.
    levelersRestricted = Levelers;
    if (levelersRestricted.empty()) {
        if (TxtNoRecords) {
            TxtNoRecords->SetText(NoHeroes);
            TxtNoRecords->Owner().SetActive(true);
        }
        // The early return skips markRows, which normally hides old rows, so they have to be
        // hidden here or they would stay on screen under the message.
        hideListedRows();
        return;
    }
    WidgetParts::SetShown(TxtNoRecords, false);
    // Rows must exist before they are marked, since markRows walks the pool that buildRows fills.
    buildRows(SelectModeType::Heroes);
    markRows(startingCount);

    // One running index is shared by all the loops below. If two heroes share the guardian's
    // faction they take 0 and 1, and the remaining heroes continue from 2.
    int index = 0;
    // Only the first active guardian decides the split. With sorting off or no guardian active, a
    // single pass by class is made.
    if (SortByGuardian && GuardiansActive && !GuardiansActive->Levelers().empty()) {
        // A guardian without a faction has no heroes of its own: all of them come in the second round.
        const std::optional<AttributeValue> guardians = factionOf(*GuardiansActive->Levelers().front());
        std::vector<Ref<UIGenericInfoBarPartial>> same;
        std::vector<Ref<UIGenericInfoBarPartial>> other;
        for (const Ref<UIGenericInfoBarPartial>& row : infoBarsRestricted) {
            const std::optional<AttributeValue> faction = factionOf(*row->Leveler);
            (guardians && faction == guardians ? same : other).push_back(row);
        }
        // Each pass over the rows places one class, so the order of ClassOrder becomes the order
        // on screen, and rows within a class keep their candidate order.
        for (const AttributeValue each : ClassOrder)
            setSiblingIndex(same, static_cast<int>(each), index);
        for (const AttributeValue each : ClassOrder)
            setSiblingIndex(other, static_cast<int>(each), index);
    } else {
        for (const AttributeValue each : ClassOrder)
            setSiblingIndex(infoBarsRestricted, static_cast<int>(each), index);
    }
}

void UISelectLoadoutView::refreshItems(int startingCount) {
    // Any mode other than Items that gets here is treated as equipping, which changes both the
    // header and the cap.
    const bool forBattle = SelectModeType == SelectModeType::Items;
    if (TxtHeader)
        TxtHeader->SetText(forBattle ? HeaderItems : HeaderEquip);
    // In the item modes the done button is enabled before the list is examined, so it can be
    // pressed even with nothing to choose.
    SetInteractable(BtnDone, true);
    SetAlpha(TxtBtnDoneText, 1.0f);

    levelersRestricted.clear();
    for (const Ref<Leveler>& item : Levelers)
        if (IsItemEquippable(*item))
            levelersRestricted.push_back(item);
    // Sorting precedes the cut, so the items dropped are those with the fewest stars. With 230
    // equippable items for battle, the last 30 go.
    std::stable_sort(levelersRestricted.begin(), levelersRestricted.end(), byStarsHighestFirst);
    const std::ptrdiff_t cap = forBattle ? ItemCapForBattle : ItemCapToEquip;
    if (Count(levelersRestricted) > cap)
        levelersRestricted.resize(static_cast<std::size_t>(cap));

    if (levelersRestricted.empty()) {
        if (TxtNoRecords) {
            TxtNoRecords->SetText(NoItems);
            TxtNoRecords->Owner().SetActive(true);
        }
        hideListedRows();
        return;
    }
    WidgetParts::SetShown(TxtNoRecords, false);
    buildRows(SelectModeType::Items);
    markRows(startingCount);

    // A copy is sorted, so infoBarsRestricted keeps the order in which buildRows added its rows.
    std::vector<Ref<UIGenericInfoBarPartial>> rows = infoBarsRestricted;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return byStarsHighestFirst(a->Leveler, b->Leveler); });
    int index = 0;
    for (const Ref<UIGenericInfoBarPartial>& row : rows)
        placeRow(*row, index);
}

// Ensures one row per candidate. Rows stay in infoBars between refreshes and are found again by
// id, so the clone and its onSelected subscription are made only once; a second subscription would
// report each press twice.
void UISelectLoadoutView::buildRows(CurrentGame::SelectModeType rowMode) {
    for (const Ref<Leveler>& candidate : levelersRestricted) {
        UIGenericInfoBarPartial* row = rowOf(candidate->Id);
        if (!row) {
            const SceneObject& rowTemplate = *ConstantsManager::Instance()->DefaultUIGenericInfoBarPartialForCloning;
            row = &MonoFactoryManager::Instance()->Clone(Require(rowTemplate.Get<UIGenericInfoBarPartial>()), &Owner(),
                                                         true, false, "");
            // Named by what it shows, so that a script can press the row it means.
            row->Owner().Name = candidate->Id;
            row->SelectModeType = rowMode;
            row->Leveler = candidate;
            row->View = *this;
            row->CloneIcon(false);
            row->OnSelected.Add(*this, &UISelectLoadoutView::onSelected);
            row->Initialize();
            infoBars.push_back(*row);
        }
        // Appended for reused and new rows alike, so this list holds exactly the current
        // candidates while infoBars also keeps earlier ones.
        infoBarsRestricted.push_back(*row);
    }
}

// Starts with every row hidden; those that belong on the list are shown again by placeRow.
void UISelectLoadoutView::markRows(int startingCount) {
    hideListedRows();
    for (const Ref<UIGenericInfoBarPartial>& row : infoBars) {
        row->SetSelected(isSelected(row->Leveler->Id));
        // Once the selection is full, only rows already selected stay selectable, so a choice can
        // still be undone. With a maximum of 5 and 5 chosen, all others are locked; with 4 chosen,
        // every row is open.
        row->Selectable = startingCount != MaxSelected || row->Selected();
    }
}

void UISelectLoadoutView::placeRow(UIGenericInfoBarPartial& row, int& index) {
    row.Owner().SetActive(true);
    // The parent is set before the sibling index, because an index counts among the children of
    // the current parent.
    row.Owner().SetParent(&ScrollContent->Owner(), Keep::LocalPlacement);
    row.Owner().SetLocalScale({1, 1});
    row.SubViewVisible = true;
    row.Owner().SetSiblingIndex(index);
    row.Refresh();
    row.GenericIcon->Refresh();
    ++index;
}

// Places only rows of the given class. A hero whose class is never asked for is not placed, so it
// stays hidden as markRows left it.
void UISelectLoadoutView::setSiblingIndex(const std::vector<Ref<UIGenericInfoBarPartial>>& rows, int classValue,
                                          int& index) {
    for (const Ref<UIGenericInfoBarPartial>& row : rows)
        if (HasAttribute(row->Leveler->Attributes, AttributeName::Class, static_cast<AttributeValue>(classValue))) {
            // Assigned before placeRow, whose refresh would otherwise draw the row without the
            // current guardians. Item rows do not pass through here.
            row->Guardians = Guardians;
            placeRow(*row, index);
        }
}

} // namespace Ravelnor::CurrentGame
