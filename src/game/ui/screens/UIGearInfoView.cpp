/*
 * Shows one item in detail by borrowing an existing icon and writing text around it. SetGearIcon
 * comes first: it remembers where the icon came from, moves it into the holder and listens to the
 * item. Refresh then reads the item through that icon, builds one text of bonus lines and lets
 * layOut size the labels and the scrolled box to it. The equip button either changes what is worn
 * or takes the item out of the loadout selection. The close button returns the icon before it
 * calls Hide, which refreshes the screens behind.
 */
#include "game/ui/screens/UIGearInfoView.h"

#include "engine/canvas/Actions.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/NumberText.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/heroes/UISelectLoadoutView.h"
#include "game/ui/screens/UIGearView.h"
#include "game/ui/screens/UIQuestInfoView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/StringHelpers.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ConstantsManager.h"

#include <algorithm>
#include <climits>

namespace Ravelnor::CurrentGame {

using namespace HeroScreenParts;
using namespace WidgetParts;
using Utilities::PercentageShowType;

namespace {

constexpr std::string_view UniqueMark = "unique item";
constexpr std::string_view LoreMark = "lore item";
constexpr std::string_view EquipCaption = "Equip Item";
constexpr std::string_view UnequipCaption = "Unequip Item";
constexpr std::string_view RemoveCaption = "Remove";
constexpr std::string_view ForAllHeroes = " for all heroes";
// Ends in a line break because it replaces the break in lines that StringHelpers wrote, and also
// closes the lines that equipBonusLines writes itself.
constexpr std::string_view WhenEquipped = " when equipped\n";
constexpr std::string_view LongDescriptionBreak = "@NEWLINE@";
/// Below the last line of the bonuses, so that the list scrolls a little past them.
constexpr float StatsPadding = 12;
/// Between the description and the bonuses.
constexpr float WordsGap = 6;
/// Under the icon's holder.
constexpr float DescriptionTop = 84;
/// What a line's letters leave out of its height: the descenders of the last line.
constexpr float LinePadding = 4;

/// The bonuses that act on the game as a whole, not on the heroes, and so say nothing of whom they are for.
constexpr StatCode GameWideBonuses[] = {StatCode::BonusGameSpeed,
                                        StatCode::BonusGold,
                                        StatCode::BonusGuardianMultipleXP,
                                        StatCode::BonusOfflineGoldHours,
                                        StatCode::BonusOfflineGoldPercentage,
                                        StatCode::BonusOfflineStagingHours,
                                        StatCode::BonusOfflineStagingPercentage,
                                        StatCode::BonusOfflineStagingSpeed,
                                        StatCode::BonusExtraCurrency1,
                                        StatCode::BonusExtraCurrency2,
                                        StatCode::BonusExtraCurrency3,
                                        StatCode::BonusExtraCurrency4};

bool isGameWide(StatCode code) {
    return std::find(std::begin(GameWideBonuses), std::end(GameWideBonuses), code) != std::end(GameWideBonuses);
}

bool hasObjectType(const Leveler& item, AttributeValue value) {
    return HasAttribute(item.Attributes, AttributeName::ObjectType, value);
}

bool isEquippedMark(const Leveler& item) {
    return HasValue(item.Attributes, AttributeValue::ObjectType_Equipped);
}

/// The stat's short name, or its whole name in lower case.
std::string statWord(const StatTypeRef& type) {
    return type->Acronym.empty() ? ToLower(type->StatName) : type->Acronym;
}

double multipleOf(const Leveler& item, const Unlockable& unlockable) {
    const StatModifier& modifier = unlockable.StatModifier;
    return item.GetUnlockableMultiple(unlockable, nullptr, modifier.StatType.Code(), modifier.ModifyCostsOnly);
}

/// A cap on levels or ranks is a count; every other bonus is a percentage.
std::string amountOf(StatCode code, double multiple) {
    if (code == StatCode::MaxLevel || code == StatCode::MaxRank)
        return DoubleExtensions::ToStringShort(multiple, false);
    return DoubleExtensions::ToStringPercent(multiple, PercentageShowType::Increase);
}

std::string grouped(int value) {
    return GroupedText(value);
}

} // namespace

void UIGearInfoView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields.Required("container", Container).Required("btnClose", BtnClose);
    fields.Required("scrollContainer", ScrollContainer).Required("scrollContent", ScrollContent);
    fields.Required("statsContainer", StatsContainer).Required("txtStats", TxtStats);
    fields.Required("iconContainer", IconContainer);
    fields.Required("txtName", TxtName).Required("txtCount", TxtCount).Required("txtUnique", TxtUnique);
    fields.Required("txtDescription", TxtDescription).Required("txtIsEquipable", TxtIsEquipable);
    fields.Required("btnEquip", BtnEquip).Required("btnEquipText", BtnEquipText);
    fields("txtDescriptionEquip", TxtDescriptionEquip);
}

void UIGearInfoView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("ClickBtnClose", *this, &UIGearInfoView::ClickBtnClose);
    actions("ClickBtnEquip", *this, &UIGearInfoView::ClickBtnEquip);
}

// Lifecycle

void UIGearInfoView::Initialize() {
    GameManager::Instance()->OnRankOnlyModeChanged.Add(*this, &UIGearInfoView::onRankOnlyModeChanged);
    UIView::Initialize();
}

void UIGearInfoView::Show() {
    // It opens over the gear screen, the loadout selection, a quest's or a chest's rewards and the screen before a
    // battle, some of which stand after it among the main views.
    Owner().SetSiblingIndex(INT_MAX);
    UIView::Show();
}

void UIGearInfoView::Hide(float hideDelay) {
    UIView::Hide(hideDelay);
    SetInteractable(BtnEquip, false);
    // These come after the base Hide because the gear screen's Refresh stops early for as long as
    // this view counts as visible.
    UIManager& hub = *UIManager::Instance();
    if (const Ref<UIGearView> gear = hub.GearView())
        gear->RefreshIfVisible();
    if (const Ref<UI::UIView> quest = hub.QuestInfoView())
        quest->RefreshIfVisible();
    if (const Ref<UISelectLoadoutView> selection = hub.SelectLoadoutView())
        selection->RefreshIfVisible();
}

void UIGearInfoView::SetGearIcon(UIGenericIconPartial& icon, bool iconSelected) {
    SceneObject& object = icon.Owner();
    // Parent, scale and clickability are read before anything is changed, since giveIconBack
    // restores exactly these values. An icon without a parent goes back to having none.
    originalParent = object.Parent() ? Ref<SceneObject>(*object.Parent()) : Ref<SceneObject>();
    originalScale = object.LocalScale();
    originalClickable = icon.Clickable;
    isIconSelected = iconSelected;
    gearIcon = icon;
    icon.Clickable = false;

    // One handler of each per item, however often it is opened.
    Leveler& item = *icon.Leveler;
    item.OnLevelUp.Remove(*this, &UIGearInfoView::onLevelerLevelUp);
    item.OnLevelUp.Add(*this, &UIGearInfoView::onLevelerLevelUp);
    item.OnIsActive.Remove(*this, &UIGearInfoView::onLevelerIsActive);
    item.OnIsActive.Add(*this, &UIGearInfoView::onLevelerIsActive);

    // The move carries the old local position and scale over to the holder, so both are
    // overwritten after it.
    object.SetParent(&IconContainer->Owner(), Keep::LocalPlacement);
    object.SetLocalPosition({});
    object.SetLocalScale({IconScale, IconScale});
    icon.View = *this;
}

void UIGearInfoView::onRankOnlyModeChanged(GameManager& /*gameManager*/, bool /*rankOnlyMode*/) {
    RefreshIfVisible();
}

// Items opened earlier keep this handler, so the event may come from one that is not shown now.
// The arguments are ignored and Refresh reads the item from gearIcon.
void UIGearInfoView::onLevelerLevelUp(LevelerBase& /*leveler*/, int /*oldLevel*/, int /*newLevel*/) {
    RefreshIfVisible();
}

void UIGearInfoView::onLevelerIsActive(LevelerBase& /*leveler*/) {
    RefreshIfVisible();
}

// Refresh

void UIGearInfoView::Refresh() {
    // Nothing to show before the first icon is borrowed.
    if (!gearIcon || !gearIcon->Leveler)
        return;
    Leveler& item = *gearIcon->Leveler;
    // May be null; the description is then empty and no long text is added, while the name and
    // bonuses are still written.
    const Unlockable* display = item.GetUnlockableForDisplay();

    TxtName->SetText(item.ReferenceName);
    TxtDescription->SetText(display ? display->Description : "");
    writeCountAndMark(item);

    // The order of these calls is the order on screen: bonuses already unlocked, bonuses from
    // attributes, then what wearing the item would add. refreshEquipPart also sets the button, so
    // it is needed even when it returns no text.
    std::string text = unlockedBonusLines(item);
    text += attributeBonusLines(item);
    text += refreshEquipPart(item);
    // Has to follow refreshEquipPart, which hides the button for items not opened from the gear
    // screen and writes its own caption. For a chosen loadout slot both are overridden here.
    if (isIconSelected) {
        SetInteractable(BtnEquip, true);
        SetShown(BtnEquip, true);
        BtnEquipText->SetText(RemoveCaption);
    }
    if (display && !display->DescriptionLong.empty())
        text += "\n" + ReplaceAll(display->DescriptionLong, LongDescriptionBreak, "\n");

    // The text must be in place before layOut, which measures the labels' current words.
    TxtStats->SetText(text);
    layOut();
    gearIcon->Refresh();
}

// UpdateLayouts runs first because the words are wrapped at the labels' current width and the
// list's height is read too.
void UIGearInfoView::layOut() {
    // The description and the bonuses take the height of their words, one under the other; the box holds them and
    // is never shorter than the list, whose one cell is as tall as the box.
    Canvas::UpdateLayouts();
    // With a description 36 high and bonuses 200 high, the description takes 84 to 124, the
    // bonuses 130 to 334, and the box wants 346. In a list 400 high the box becomes 400; in one
    // 300 high it stays 346 and scrolls.
    const float bonusesTop = placeBelow(*TxtDescription, DescriptionTop);
    const float bottom = placeBelow(*TxtStats, bonusesTop + WordsGap);
    RectTransform& box = *StatsContainer;
    box.SetHeight(std::max(bottom + StatsPadding, ScrollContainer->Transform().Height()));

    ScrollContent->SetCellSize({ScrollContent->CellSize().X, box.Height()});
    SceneObject& object = box.Owner();
    object.SetActive(true);
    object.SetParent(&ScrollContent->Owner(), Keep::LocalPlacement);
    object.SetLocalScale({1, 1});
}

float UIGearInfoView::placeBelow(Label& words, float top) {
    RectTransform& area = words.Transform();
    const TextLayout laidOut = TextLayout::Of(words.Text(), words.Style, Rect{{0, 0}, {area.Width(), 0}});
    // Empty words take no height, not even the padding, so the returned end equals the given top.
    const float height = words.Text().empty() ? 0 : laidOut.Bounds.Height() + LinePadding;
    // The distance counts downwards while the anchored y grows upwards, hence the minus sign.
    area.SetAnchoredPosition({area.AnchoredPosition().X, -top});
    area.SetHeight(height);
    return top + height;
}

// The level serves as the number held. Level 0 is still written as 1, and a unique item says 1
// whatever its level. The Special tag is tested first, so an item with both tags would be marked
// unique, not lore.
void UIGearInfoView::writeCountAndMark(const Leveler& item) {
    const std::string count = item.CurrentLevel == 0 ? "1" : grouped(item.CurrentLevel);
    if (hasObjectType(item, AttributeValue::ObjectType_Special)) {
        TxtCount->SetText("1");
        TxtUnique->SetText(UniqueMark);
        SetShown(TxtUnique, true);
    } else if (hasObjectType(item, AttributeValue::ObjectType_Lore)) {
        TxtCount->SetText(count);
        TxtUnique->SetText(LoreMark);
        SetShown(TxtUnique, true);
    } else {
        TxtCount->SetText(count);
        SetShown(TxtUnique, false);
    }
}

std::string UIGearInfoView::unlockedBonusLines(Leveler& item) const {
    std::string lines;
    for (const Ref<Unlockable>& unlockable : item.GetUnlockedUnlockables(true)) {
        const StatModifier& modifier = unlockable->StatModifier;
        // A bonus without a stat has nothing to name, and one with attributes is narrowed by them,
        // so neither fits these plain lines. attributeBonusLines writes from the item's computed
        // attributes instead.
        if (!modifier.StatType || !modifier.Attributes.empty())
            continue;
        const StatCode code = modifier.StatType.Code();
        lines += "+" + amountOf(code, multipleOf(item, *unlockable)) + " " + statWord(modifier.StatType);
        if (!isGameWide(code))
            lines += ForAllHeroes;
        lines += "\n";
    }
    return lines;
}

std::string UIGearInfoView::attributeBonusLines(Leveler& item) const {
    const AttributeList attributes = item.GetAttributesComputed(nullptr, StatCode::Null);
    return StringHelpers::GetBonusesFor(attributes, true, true, true) +
           StringHelpers::GetBonusesAgainst(attributes, true, false, true) +
           StringHelpers::GetBonusesResistance(attributes, false, true);
}

// Sets the button, its caption and the label for items that cannot be worn, and returns text only
// for an item that could be worn but is not.
std::string UIGearInfoView::refreshEquipPart(Leveler& item) {
    const UnlockableList equipUnlockables = GetItemEquipUnlockable(item);
    if (equipUnlockables.empty()) {
        SetShown(BtnEquip, false);
        SetShown(TxtIsEquipable, !hasObjectType(item, AttributeValue::ObjectType_Lore));
        return {};
    }

    // An item not yet found, or opened from elsewhere, still lists its bonuses for wearing, just
    // without this button.
    SetShown(BtnEquip, item.CurrentLevel > 0 && IsFromGearScreen);
    // The first equip unlockable speaks for the rest: if it is unlocked, the item counts as worn.
    // With five worn and a limit of five, 5 < 5 fails, so an unworn item's button goes dead while
    // a worn one's stays usable.
    const bool equipped = equipUnlockables.front()->Unlocked;
    // A worn item can always be taken off.
    SetInteractable(BtnEquip, countEquipped() < ToInt(ConstantsManager::MaxEquippableItems) || equipped);
    SetShown(TxtIsEquipable, false);
    if (equipped) {
        // Its bonuses are unlocked now, and the lines above have them.
        BtnEquipText->SetText(UnequipCaption);
        return {};
    }
    BtnEquipText->SetText(EquipCaption);
    return equipBonusLines(item, equipUnlockables);
}

std::string UIGearInfoView::equipBonusLines(Leveler& item, const std::vector<Ref<Unlockable>>& equipUnlockables) const {
    std::string lines;
    for (const Ref<Unlockable>& unlockable : equipUnlockables) {
        const StatModifier& modifier = unlockable->StatModifier;
        const double multiple = multipleOf(item, *unlockable);
        if (modifier.Attributes.empty()) {
            if (modifier.StatType)
                lines += "+" + DoubleExtensions::ToStringPercent(multiple, PercentageShowType::Increase) + " " +
                         statWord(modifier.StatType) + std::string(WhenEquipped);
            continue;
        }
        // A copy, so that the unlockable's own tags keep their factors.
        AttributeList copy = modifier.Attributes.List();
        // The copy has at least one entry, since empty lists were handled above. Only the first
        // entry receives the stat and the multiple; further entries keep what they had.
        copy.front().StatType = modifier.StatType;
        copy.front().ValueNumber = multiple;
        // A line such as "+10% damage against dragons" becomes "+10% extra damage against dragons
        // when equipped". The ending is put in once per line break, so a helper that returns
        // nothing adds nothing.
        const std::string against =
            ReplaceAll(StringHelpers::GetBonusesAgainst(copy, true, false, true), "damage", "extra damage");
        const std::string bonusFor =
            ReplaceAll(StringHelpers::GetBonusesFor(copy, true, true, true), " hp", " extra hp");
        lines += ReplaceAll(against, "\n", WhenEquipped);
        lines += ReplaceAll(bonusFor, "\n", WhenEquipped);
        lines += ReplaceAll(StringHelpers::GetBonusesResistance(copy, false, true), "\n", WhenEquipped);
    }
    return lines;
}

// Counts by the equipped tag over all of Gear, which must have been set, since the pointer is not
// tested.
int UIGearInfoView::countEquipped() const {
    return static_cast<int>(
        std::count_if(Gear->begin(), Gear->end(), [](const Ref<Leveler>& item) { return isEquippedMark(*item); }));
}

// Buttons

void UIGearInfoView::ClickBtnEquip() {
    Press(BtnEquip);
    Leveler& item = *gearIcon->Leveler;
    if (isIconSelected) {
        // The icon stays here until the gear screen places it again.
        UIManager::Instance()->SelectLoadoutView()->RemoveItem(item);
        // Hide refreshes the selection, so the item has to be out of it by now.
        Hide(0);
        return;
    }
    // Both captions lead to this one call; the view does not pass which of the two was showing.
    ConstantsManager::EquipItem(item, true);
    // In this mode the party counts worn items only, so its list is rebuilt after each change of
    // what is worn.
    if (GameManager::Instance()->RankOnlyMode)
        countOnlyEquippedItems();
    Refresh();
}

// Keeps everything that is not an item, and items only while worn: from 20 levelers with 12 items,
// 5 of them worn, 13 remain. The result is a new list; GlobalLevelersForStats stays whole, so an
// item left out now can be counted again once it is put on.
void UIGearInfoView::countOnlyEquippedItems() {
    auto counted = std::make_shared<std::vector<Ref<Leveler>>>();
    for (const Ref<Leveler>& leveler : *GlobalLevelersForStats)
        if (!hasObjectType(*leveler, AttributeValue::ObjectType_Item) || isEquippedMark(*leveler))
            counted->push_back(leveler);
    HeroesActive->SetGlobalLevelersForStats(std::move(counted), true);
}

void UIGearInfoView::ClickBtnClose() {
    Press(BtnClose);
    // Comes before Hide, whose refresh may let the gear screen place the icon in its list;
    // restoring the old parent and scale afterwards would undo that.
    giveIconBack();
    // While this is still open, the gear screen's refresh only arms its badge clearing.
    if (const Ref<UIGearView> gear = UIManager::Instance()->GearView())
        gear->Refresh();
    Hide(0);
}

void UIGearInfoView::giveIconBack() {
    if (!gearIcon)
        return;
    SceneObject& object = gearIcon->Owner();
    object.SetParent(originalParent.Get(), Keep::LocalPlacement);
    object.SetLocalScale(originalScale);
    gearIcon->Clickable = originalClickable;
}

} // namespace Ravelnor::CurrentGame
