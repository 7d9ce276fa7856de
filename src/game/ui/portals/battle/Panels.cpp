/*
 * Fills both loadout panels by turning ids or a choice into levelers, getting icons for them and
 * parenting those icons to slot images. refreshPlayerPanel may first rebuild the two selected
 * lists from a saved loadout, while refreshEnemyPanel reads the gear and bosses of the current
 * level and reuses its own pool of cloned icons. Both end in placeHeroIcons and placeItemIcons,
 * which pass over inactive icons, so hiding an icon is how it is taken out of play. The choice
 * leaves through openSelection and comes back through SetLevelersSelected, which stores it and
 * refreshes the whole screen.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "game/battle/party/Party.h"
#include "game/battle/party/PartyMember.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/heroes/UISelectLoadoutView.h"
#include "game/ui/portals/UIPortalInfoBattleView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/Area.h"
#include "game/world/ConstantsManager.h"
#include "game/world/World.h"
#include "game/world/templates/TemplateBoss.h"

#include <algorithm>

// The two loadout panels: the player's heroes and items on the places they will take, with the guardian beside them,
// and in the challenge the enemies and the gear of the level about to be fought. Also the choice, which the loadout
// selection makes and hands back.

namespace Ravelnor::CurrentGame {

using WidgetParts::SetShown;

namespace {

constexpr std::string_view PlayerPanelTitle = "Your Loadout:";
constexpr std::string_view EnemyPanelTitle = "Enemy Loadout:";
constexpr int BossIconPosition = 4; ///< the fifth icon, after four mini-bosses

/// The order in which a choice without places of its own takes the free battle slots.
constexpr int FreeSlotOrder[] = {700, 600, 500, 300, 200};
// Drawn on slot image 4, the last in SlotImages. Ordinary enemies keep off it as long as another
// slot is free.
constexpr int BossSlot = 300;

/// Which slot image of a panel stands for each hero battle slot.
constexpr std::pair<int, std::size_t> SlotImages[] = {{600, 0}, {500, 1}, {700, 2}, {200, 3}, {300, 4}};

/// The level of the challenge's enemy gear at each level of the challenge, from level 2 on.
constexpr int EnemyGearLevels[] = {1, 1, 1, 2, 3, 5};
// Row 0 of EnemyGearLevels belongs to this level, so level 5 reads row 3 and its gear is set to
// level 2.
constexpr int FirstLevelWithGear = 2;
constexpr int ItemsAtFirstLevelWithGear = 2;
constexpr int ChallengeLevelsPerCycle = 7;

// Gives nullopt for a number that is no battle slot, including the 0 that takeFirstFree returns
// when nothing is left. placeHeroIcons then hides the icon.
std::optional<std::size_t> imageOf(int battleSlot) {
    for (const auto& [slot, image] : SlotImages)
        if (slot == battleSlot)
            return image;
    return std::nullopt;
}

// True means the slot was free and now belongs to the caller. Taking slots through this check
// keeps two icons off the same place.
bool takeSlot(std::vector<int>& free, int slot) {
    const auto found = std::find(free.begin(), free.end(), slot);
    if (found == free.end())
        return false;
    free.erase(found);
    return true;
}

// Avoids the slot in except but does not forbid it: with 700 and 300 free and except 300 it gives
// 700, and with 300 alone it still gives 300. The default 0 matches no slot and so excludes
// nothing. An empty list gives 0.
int takeFirstFree(std::vector<int>& free, int except = 0) {
    for (int slot : free)
        if (slot != except) {
            // Erasing while looping over the same vector is allowed here because the function
            // returns at once, and slot is a copy that outlives the erase.
            takeSlot(free, slot);
            return slot;
        }
    if (free.empty())
        return 0;
    const int slot = free.front();
    free.erase(free.begin());
    return slot;
}

// A Boss or RandomBoss alone makes an entry count as filled, so challengeBossEntry then keeps it
// and does not turn to the EveryLevel entry.
bool isEmptyEntry(const AreaLevelBosses& entry) {
    return !entry.Boss && !entry.RandomBoss && !entry.TemplateBoss && entry.MiniBosses.empty();
}

} // namespace

// The player's panel

void UIPortalInfoBattleView::refreshPlayerPanel(const std::optional<SavedLoadout>& savedLoadout) {
    playerPanel.Name->SetText(std::string(PlayerPanelTitle));
    Leveler* guardian =
        GuardiansActive && GuardiansActive->Count() > 0 ? GuardiansActive->Levelers().front().Get() : nullptr;
    // Sets the picture without showing the portrait, because showParts has already made it visible
    // for dungeons and raids before this runs.
    if (guardian && playerPanel.Portrait)
        playerPanel.Portrait->Picture = guardian->AssetsUI().Icon;
    else
        SetShown(playerPanel.Portrait, false);

    // Without a loadout the present choice stays as it is and is merely drawn again. With one,
    // both lists are replaced, even if little or nothing of it can be found.
    if (savedLoadout) {
        // What a damaged save names twice, or beyond the party's five, is left out with what no longer exists; so is an
        // item that a true death took away.
        levelersSelectedHeroesHeroes.clear();
        for (const SavedLoadoutHeroInfo& info : savedLoadout->HeroInfo) {
            Leveler* hero = FindById(*Heroes, info.HeroId);
            if (hero && Count(levelersSelectedHeroesHeroes) < HeroesInParty &&
                !FindById(levelersSelectedHeroesHeroes, hero->Id))
                levelersSelectedHeroesHeroes.push_back(*hero);
        }
        levelersSelectedHeroesItems.clear();
        // A loadout without an item list counts as one with no items. The vector that value_or
        // returns is a temporary, which the range-based loop keeps alive until it ends.
        for (const std::string& id : savedLoadout->EquippedItemIds.value_or(std::vector<std::string>{})) {
            Leveler* item = FindById(*Gear, id);
            if (item && item->CurrentLevel > 0 && Count(levelersSelectedHeroesItems) < MostItems &&
                !FindById(levelersSelectedHeroesItems, id))
                levelersSelectedHeroesItems.push_back(*item);
        }
    }

    UISelectLoadoutView& selection = *UIManager::Instance()->SelectLoadoutView();
    // The old icons must be hidden before the two lists are overwritten, since afterwards nothing
    // here refers to them and they would stay on their slots.
    hidePlacedIcons(iconsHeroes);
    hidePlacedIcons(iconsItems);
    iconsHeroes = selection.GetPlainClonedIcons(levelersSelectedHeroesHeroes);
    iconsItems = selection.GetPlainClonedIcons(levelersSelectedHeroesItems);
    // The loadout goes along so that heroes return to their saved slots. Passing null makes
    // placeHeroIcons work out a slot for each hero instead.
    placeHeroIcons(iconsHeroes, playerPanel, savedLoadout ? &*savedLoadout : nullptr);
    placeItemIcons(iconsItems, playerPanel);
}

// The enemy panel of the challenge

std::vector<Ref<Leveler>> UIPortalInfoBattleView::challengeEnemyItems(int level) const {
    std::vector<Ref<Leveler>> items;
    // The first level has no enemy gear. A world without a first area gives an empty list as well.
    if (level < FirstLevelWithGear || world->Areas.empty() || !world->Areas.front())
        return items;
    // All of it is made ready for the battle; the panel shows the first five.
    for (const Ref<Leveler>& item : world->Areas.front()->EquippedItems)
        if (item)
            items.push_back(item);
    // At level 2 the first two pieces are used; from level 3 on all of them are.
    if (level == FirstLevelWithGear && Count(items) > ItemsAtFirstLevelWithGear)
        items.resize(ItemsAtFirstLevelWithGear);

    // The enemies fight in this gear at this level, so the preview sets it up for the battle as well.
    const auto row = static_cast<std::size_t>(level - FirstLevelWithGear);
    // Level 7 reads the last row and sets the gear to level 5. From level 8 on the row lies
    // outside the table and the items keep the level they have.
    if (row < std::size(EnemyGearLevels))
        for (const Ref<Leveler>& item : items)
            item->SetLevel(EnemyGearLevels[row], true, true);
    return items;
}

AreaLevelBosses UIPortalInfoBattleView::challengeBossEntry(int level) const {
    if (world->Areas.empty() || !world->Areas.front())
        return {};
    const std::vector<AreaLevelBosses>& entries = world->Areas.front()->AreaLevelBosses;
    // Returns a copy, or an empty entry when no level matches, so the caller can test for a
    // missing and a blank entry in the same way.
    const auto withLevel = [&](int wanted) {
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&](const AreaLevelBosses& entry) { return entry.Level == wanted; });
        return found == entries.end() ? AreaLevelBosses{} : *found;
    };
    // The entries repeat in a cycle of seven: level 9 uses the entry for level 2, and level 7
    // looks for one marked 0. When that one is missing or blank, the EveryLevel entry stands in.
    const AreaLevelBosses entry = withLevel(level % ChallengeLevelsPerCycle);
    return isEmptyEntry(entry) ? withLevel(AreaLevelBosses::EveryLevel) : entry;
}

void UIPortalInfoBattleView::refreshEnemyPanel() {
    const int level = world->Level->CurrentLevel;
    const std::vector<Ref<Leveler>> items = challengeEnemyItems(level);
    const AreaLevelBosses entry = challengeBossEntry(level);

    enemyPanel.Name->SetText(std::string(EnemyPanelTitle));
    SetShown(enemyPanel.Portrait, false);
    const std::vector<Ref<Leveler>> noHeroes;
    // A null list tells SetPlainClonedIconsForEnemies to draw bosses from the entry. The empty
    // list instead clears the levelers of the icons and shows none.
    if (entry.TemplateBoss || !entry.MiniBosses.empty())
        SetPlainClonedIconsForEnemies(clonedSlotIconsEnemyHeroes, nullptr, entry);
    else
        SetPlainClonedIconsForEnemies(clonedSlotIconsEnemyHeroes, &noHeroes, entry);
    SetPlainClonedIconsForEnemies(clonedSlotIconsEnemyItems, &items, entry);
    // Equips all the gear of this level, including pieces beyond those the panel has room for. The
    // check keeps a repeated refresh from equipping a piece that is already on.
    for (const Ref<Leveler>& item : items)
        if (!ConstantsManager::IsItemEquipped(*item))
            ConstantsManager::EquipItem(*item, true);

    placeHeroIcons(clonedSlotIconsEnemyHeroes, enemyPanel, nullptr);
    placeItemIcons(clonedSlotIconsEnemyItems, enemyPanel);
}

// Returns the icon at this index and grows the pool as needed. If two icons exist and index 4 is
// wanted, icons 2 and 3 are made inactive and icon 4 active. Icons stay in the pool between
// refreshes.
UIGenericIconPartial& UIPortalInfoBattleView::showEnemyIcon(std::vector<Ref<UIGenericIconPartial>>& icons,
                                                            std::size_t index) {
    while (icons.size() <= index) {
        UIGenericIconPartial& icon = MonoFactoryManager::Instance()->Clone(
            *genericIcon, &UIManager::Instance()->Unplaced()->Owner(), true, false, "");
        icon.View = *this;
        icon.Clickable = true;
        icon.Cloned = true;
        icon.SelectModeType = SelectModeType::Plain;
        icon.Initialize();
        // One made only to reach the boss's place shows nothing.
        icon.Owner().SetActive(icons.size() == index);
        icons.push_back(icon);
    }
    UIGenericIconPartial& icon = *icons[index];
    // Needed for a reused icon, which the clearing loop in SetPlainClonedIconsForEnemies or an
    // earlier placement may have left inactive.
    icon.Owner().SetActive(true);
    return icon;
}

std::vector<Ref<UIGenericIconPartial>>&
UIPortalInfoBattleView::SetPlainClonedIconsForEnemies(std::vector<Ref<UIGenericIconPartial>>& icons,
                                                      const std::vector<Ref<Leveler>>* levelers,
                                                      const AreaLevelBosses& areaLevelBosses) {
    // The whole pool is emptied and hidden first, because the new level may need fewer icons than
    // the last and the remainder must not be placed.
    for (const Ref<UIGenericIconPartial>& icon : icons) {
        // Each pool holds one kind of content, and whether levelers is null decides which kind is
        // removed here and filled in below.
        if (levelers)
            icon->RemoveLeveler();
        else
            icon->RemoveTemplateBoss();
        if (icon->Icon)
            icon->Icon->Picture = nullptr;
        icon->Owner().SetActive(false);
    }

    if (levelers) {
        for (std::size_t i = 0; i < levelers->size() && i < static_cast<std::size_t>(MostItems); ++i) {
            UIGenericIconPartial& icon = showEnemyIcon(icons, i);
            icon.SetLeveler(*(*levelers)[i]);
            icon.Refresh();
        }
        return icons;
    }

    // The boss stands fifth; without one, a fifth mini-boss may take its place.
    const std::size_t room = areaLevelBosses.TemplateBoss ? BossIconPosition : HeroesInParty;
    // Counts filled places, not list positions, so a null mini-boss leaves no gap. With a
    // TemplateBoss and six mini-bosses, the first four take icons 0 to 3 and the boss takes icon
    // 4.
    std::size_t shown = 0;
    for (const Ref<TemplateBoss>& miniBoss : areaLevelBosses.MiniBosses) {
        if (!miniBoss || shown >= room)
            continue;
        UIGenericIconPartial& icon = showEnemyIcon(icons, shown++);
        icon.SetTemplateBoss(*miniBoss);
        icon.Refresh();
    }
    if (areaLevelBosses.TemplateBoss) {
        // The boss keeps this index even with fewer than four mini-bosses. The icons in between
        // stay hidden, and placeHeroIcons skips them.
        UIGenericIconPartial& icon = showEnemyIcon(icons, BossIconPosition);
        icon.SetTemplateBoss(*areaLevelBosses.TemplateBoss);
        icon.Refresh();
    }
    return icons;
}

// Placement

void UIPortalInfoBattleView::placeIcon(UIGenericIconPartial& icon, const Ref<Image>& slot) {
    // The icon keeps its local values when it changes parent, so scale and position are reset
    // afterwards; otherwise those from its former place would carry over.
    icon.Owner().SetParent(&slot->Owner(), Keep::LocalPlacement);
    icon.Owner().SetLocalScale({1, 1});
    icon.Owner().SetLocalPosition({});
    icon.Refresh();
}

void UIPortalInfoBattleView::placeHeroIcons(const std::vector<Ref<UIGenericIconPartial>>& icons, const Panel& panel,
                                            const SavedLoadout* savedLoadout) {
    // Starts full on each call and loses a slot with each icon placed, so icons early in the list
    // have the first pick.
    std::vector<int> free(std::begin(FreeSlotOrder), std::end(FreeSlotOrder));
    for (const Ref<UIGenericIconPartial>& icon : icons) {
        // An icon left hidden from an earlier level takes no place.
        if (!icon->Owner().IsActiveSelf() || (!icon->Leveler && !icon->TemplateBoss))
            continue;
        // 0 is no battle slot, so an icon that gets none finds no image below and is hidden.
        int slot = 0;
        if (savedLoadout && icon->Leveler) {
            const auto info =
                std::find_if(savedLoadout->HeroInfo.begin(), savedLoadout->HeroInfo.end(),
                             [&](const SavedLoadoutHeroInfo& each) { return each.HeroId == icon->Leveler->Id; });
            // A place that another hero of a damaged save already took is not shared.
            slot = info != savedLoadout->HeroInfo.end() && takeSlot(free, info->BattleSlot) ? info->BattleSlot
                                                                                            : takeFirstFree(free);
        } else if (icon->Leveler) {
            // Both preferred slots are tried before the general order. If three heroes all prefer
            // 300 and then 200, they get 300, 200 and 700.
            const auto [first, second] = ConstantsManager::GetBestBattleSlotsForHero(*icon->Leveler);
            slot = takeSlot(free, first) ? first : takeSlot(free, second) ? second : takeFirstFree(free);
        } else if (icon->TemplateBoss->IsNormalEnemy) {
            // Keeps 300 open for a boss later in the list: four ordinary enemies take 700, 600,
            // 500 and 200. A fifth one gets 300 after all.
            slot = takeFirstFree(free, BossSlot);
        } else {
            // When a team member that is no ordinary enemy already stands on the boss's place, the boss takes another
            // one rather than stay wherever its icon was last.
            slot = takeSlot(free, BossSlot) ? BossSlot : takeFirstFree(free);
        }

        const std::optional<std::size_t> image = imageOf(slot);
        // The size check covers a panel with fewer slot images than there are battle slots.
        if (image && *image < panel.HeroSlots.size())
            placeIcon(*icon, panel.HeroSlots[*image]);
        else
            icon->Owner().SetActive(false); // beyond the five places
    }
}

void UIPortalInfoBattleView::placeItemIcons(const std::vector<Ref<UIGenericIconPartial>>& icons, const Panel& panel) {
    // Advances for placed icons alone, so hidden ones leave no gap and the visible items fill the
    // slots from the front.
    std::size_t placed = 0;
    for (const Ref<UIGenericIconPartial>& icon : icons) {
        if (!icon->Owner().IsActiveSelf())
            continue;
        if (placed < panel.ItemSlots.size())
            placeIcon(*icon, panel.ItemSlots[placed++]);
        else
            icon->Owner().SetActive(false);
    }
}

// Compares the icon's parent with the slot objects of the player's panel by address; the enemy
// panel is not looked at. An icon without a parent is not placed here.
bool UIPortalInfoBattleView::isPlacedHere(const UIGenericIconPartial& icon) const {
    const SceneObject* parent = icon.Owner().Parent();
    const auto holds = [&](const std::vector<Ref<Image>>& slots) {
        return std::any_of(slots.begin(), slots.end(),
                           [&](const Ref<Image>& slot) { return slot && &slot->Owner() == parent; });
    };
    return parent && (holds(playerPanel.HeroSlots) || holds(playerPanel.ItemSlots));
}

void UIPortalInfoBattleView::hidePlacedIcons(const std::vector<Ref<UIGenericIconPartial>>& icons) {
    // The icons come from the selection view and may by now hang somewhere else, so only those
    // still on this panel are hidden.
    for (const Ref<UIGenericIconPartial>& icon : icons)
        if (icon && isPlacedHere(*icon))
            icon->Owner().SetActive(false);
}

// The choice

void UIPortalInfoBattleView::SetLevelersSelected(const std::vector<Ref<Leveler>>& levelersSelected,
                                                 SelectModeType selectModeType) {
    // Any mode other than Heroes is taken as a choice of items.
    std::vector<Ref<Leveler>>& chosen =
        selectModeType == SelectModeType::Heroes ? levelersSelectedHeroesHeroes : levelersSelectedHeroesItems;
    // Must be stored before Refresh, which draws from the two lists and loads the saved loadout
    // again when both are empty.
    chosen = levelersSelected;
    Refresh();
}

// Does not redraw. The next Refresh finds both lists empty and so offers the saved loadout.
void UIPortalInfoBattleView::ClearLevelersSelected() {
    levelersSelectedHeroesHeroes.clear();
    levelersSelectedHeroesItems.clear();
    hidePlacedIcons(iconsHeroes);
    hidePlacedIcons(iconsItems);
}

void UIPortalInfoBattleView::openSelection(const Ref<Button>& button, std::vector<Ref<Leveler>> levelers,
                                           const std::vector<Ref<Leveler>>& selected, SelectModeType mode,
                                           bool sortByGuardian) {
    GameManager::Instance()->PlayerTookAction();
    HeroScreenParts::Press(button);
    UISelectLoadoutView& selection = *UIManager::Instance()->SelectLoadoutView();
    // The slots are cleared before the new levelers and choice are handed over, and Show comes
    // last so that the selection opens with all its settings in place.
    selection.ClearSlots();
    selection.Levelers = std::move(levelers);
    selection.SetLevelersSelected(selected);
    selection.SelectModeType = mode;
    selection.SortByGuardian = sortByGuardian;
    selection.Show();
}

void UIPortalInfoBattleView::ClickBtnChooseHeroes() {
    std::vector<Ref<Leveler>> owned;
    for (const Ref<Leveler>& hero : *Heroes)
        if (hero->IsActive)
            owned.push_back(hero);
    // The same condition as usesGuardian in the saving code, so sorting by guardian applies where
    // the set-up is also stored per guardian.
    const bool byGuardian = GuardiansActive && GuardiansActive->Count() > 0 &&
                            (areaType == AreaType::Raid || areaType == AreaType::Dungeon);
    openSelection(btnChooseHeroes, std::move(owned), levelersSelectedHeroesHeroes, SelectModeType::Heroes, byGuardian);
}

void UIPortalInfoBattleView::ClickBtnChooseItems() {
    std::vector<Ref<Leveler>> found;
    // The same level test that refreshPlayerPanel applies to saved items, so what can be chosen
    // here can also be restored.
    for (const Ref<Leveler>& item : *Gear)
        if (item->CurrentLevel > 0)
            found.push_back(item);
    openSelection(btnChooseItems, std::move(found), levelersSelectedHeroesItems, SelectModeType::Items, false);
}

} // namespace Ravelnor::CurrentGame
