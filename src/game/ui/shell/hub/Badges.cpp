/*
 * Keeps the list of pending badges, badgeItems, in step with the badge pictures on the tabs, rows
 * and icons. AddBadge records a type and id and has ShowBadges light everything pending for that
 * type; ClearBadge drops one entry from the list, while ClearBadges hides a type's pictures and
 * drops all its entries. The list is saved together with the two buy counts and is read back by
 * LoadFromPersistedData, which lights the badges again. The tab badges are those of the current
 * orientation, so checkIsLandscapeForSetVars has to choose them before a badge is lit.
 */
#include "engine/canvas/Image.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/quests/Quest.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/director/screens/BadgeIds.h"
#include "game/ui/heroes/UIHeroInfoView.h"
#include "game/ui/heroes/UIHeroView.h"
#include "game/ui/portals/UIPortalView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/shell/bars/UIStageView.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/WidgetParts.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

using WidgetParts::SetShown;

namespace {

/// A row's own icon; the template's, before the row has copied it, is never lit.
UIGenericIconPartial* iconOf(const UIGenericInfoBarPartial& row) {
    UIGenericIconPartial* icon = row.GenericIcon.Get();
    return icon && icon->Cloned ? icon : nullptr;
}

void showBadge(const Ref<Image>& badge, bool pulse) {
    // An empty reference is let through quietly, so callers may pass a badge that does not exist,
    // such as a failed lookup by id.
    if (!badge)
        return;
    badge->Owner().SetActive(true);
    if (pulse)
        RenderManager::AnimateBadge(badge->Owner());
}

template <class Matches>
void lightFirstIcon(const std::vector<Ref<UIGenericIconPartial>>& icons, Matches matches) {
    const auto found = std::find_if(icons.begin(), icons.end(), [&](const auto& icon) { return matches(*icon); });
    if (found != icons.end())
        SetShown((*found)->Badge, true);
}

template <class Matches>
void lightFirstRow(const std::vector<Ref<UIGenericInfoBarPartial>>& rows, Matches matches) {
    // The search ends at the first matching row even when that row has no icon of its own yet; its
    // badge then stays dark until ShowBadges runs again.
    for (const Ref<UIGenericInfoBarPartial>& row : rows)
        if (matches(*row)) {
            if (UIGenericIconPartial* icon = iconOf(*row))
                SetShown(icon->Badge, true);
            return;
        }
}

bool levelerIs(const Ref<Leveler>& leveler, const std::string& id) {
    return leveler && leveler->Id == id;
}

} // namespace

void UIManager::AddBadge(BadgeType badgeType, const std::string& id) {
    // The same type and id are held only once, which keeps the counts from ClearBadge true. The
    // badges are shown even for a repeat, so adding again relights pictures hidden meanwhile.
    const bool pending = std::any_of(badgeItems.begin(), badgeItems.end(), [&](const BadgeItem& item) {
        return item.BadgeType == badgeType && item.Id == id;
    });
    if (!pending)
        badgeItems.push_back({badgeType, id});
    ShowBadges(badgeType);
}

void UIManager::ShowBadges(BadgeType badgeType) {
    // Gathers the ids pending for this one type. With none, the method returns without hiding
    // anything: turning badges off is left to ClearBadges.
    std::vector<std::string> ids;
    for (const BadgeItem& item : badgeItems)
        if (item.BadgeType == badgeType)
            ids.push_back(item.Id);
    if (ids.empty())
        return;

    // The tab's badge is lit whether or not a row or icon matches, so a pending id whose row is
    // not built yet still shows on the tab.
    switch (badgeType) {
    case BadgeType::Hero:
        showBadge(heroView->BadgeRecruit, true);
        showBadge(badgeHeroes, true);
        heroView->NeedsHideBadges = false;
        for (const std::string& id : ids)
            lightFirstRow(infoBarsHeroes,
                          [&](const UIGenericInfoBarPartial& row) { return levelerIs(row.Leveler, id); });
        break;
    case BadgeType::Upgrade: showBadge(badgeUpgrades, false); break;
    case BadgeType::Gear:
        showBadge(badgeGear, false);
        for (const std::string& id : ids)
            lightFirstIcon(gearIcons, [&](const UIGenericIconPartial& icon) { return levelerIs(icon.Leveler, id); });
        break;
    case BadgeType::Portal:
        showBadge(badgePortals, false);
        for (const std::string& id : ids) {
            showBadge(portalView->BadgeFor(id), false);
            // The portals' tab pulses only for this id. With "prestige" among the ids the tab
            // badge, already lit without a pulse, is shown a second time with one.
            if (id == "prestige")
                showBadge(badgePortals, true);
        }
        break;
    case BadgeType::Quest:
        showBadge(badgeQuests, false);
        for (const std::string& id : ids)
            lightFirstIcon(questIcons, [&](const UIGenericIconPartial& icon) {
                // Quests are matched by the id that BadgeIds::ForQuest derives, not by a leveler's
                // id, so whoever adds or clears a quest badge must use that same id.
                return icon.Quest && BadgeIds::ForQuest(*icon.Quest) == id;
            });
        break;
    case BadgeType::Shop:
        showBadge(badgeShop, true);
        for (const std::string& id : ids)
            lightFirstRow(infoBarsStore,
                          [&](const UIGenericInfoBarPartial& row) { return levelerIs(row.Leveler, id); });
        break;
    case BadgeType::Chest:
        showBadge(stageView->BadgeChests, true);
        for (const std::string& id : ids)
            lightFirstIcon(chestIcons, [&](const UIGenericIconPartial& icon) { return levelerIs(icon.Leveler, id); });
        break;
    }
}

// Returns how many badges of the type were pending before the removal, counting the one removed.
// With three gear entries, clearing one of them returns 3 and leaves 2; an id that is not pending
// also returns 3 and leaves 3. No picture changes here.
int UIManager::ClearBadge(BadgeType badgeType, const std::string& id) {
    const int before = static_cast<int>(std::count_if(
        badgeItems.begin(), badgeItems.end(), [&](const BadgeItem& item) { return item.BadgeType == badgeType; }));
    const auto found = std::find_if(badgeItems.begin(), badgeItems.end(), [&](const BadgeItem& item) {
        return item.BadgeType == badgeType && item.Id == id;
    });
    if (found != badgeItems.end())
        badgeItems.erase(found);
    return before;
}

void UIManager::hideRowBadges(const std::vector<Ref<UIGenericIconPartial>>& icons) {
    for (const Ref<UIGenericIconPartial>& icon : icons)
        SetShown(icon->Badge, false);
}

void UIManager::ClearBadges(BadgeType badgeType) {
    // With onlyWithLeveler set, rows that hold no leveler are passed over and keep their badge as
    // it is. The store asks for this, the heroes' list does not.
    const auto hideRows = [](const std::vector<Ref<UIGenericInfoBarPartial>>& rows, bool onlyWithLeveler) {
        for (const Ref<UIGenericInfoBarPartial>& row : rows)
            if (UIGenericIconPartial* icon = iconOf(*row); icon && (!onlyWithLeveler || row->Leveler))
                SetShown(icon->Badge, false);
    };
    switch (badgeType) {
    case BadgeType::Hero:
        SetShown(heroView->BadgeRecruit, false);
        SetShown(badgeHeroes, false);
        hideRows(infoBarsHeroes, false);
        break;
    case BadgeType::Upgrade: SetShown(badgeUpgrades, false); break;
    case BadgeType::Gear:
        SetShown(badgeGear, false);
        hideRowBadges(gearIcons);
        break;
    case BadgeType::Portal:
        SetShown(badgePortals, false);
        portalView->HideBadges();
        break;
    // Only the tab's badge is hidden for quests; the badges on the quest icons are not touched
    // here.
    case BadgeType::Quest: SetShown(badgeQuests, false); break;
    case BadgeType::Shop:
        SetShown(badgeShop, false);
        hideRows(infoBarsStore, true);
        break;
    case BadgeType::Chest:
        SetShown(stageView->BadgeChests, false);
        hideRowBadges(chestIcons);
        break;
    }
    // The entries go as well as the pictures, otherwise the next ShowBadges for the type would
    // light them all again.
    std::erase_if(badgeItems, [&](const BadgeItem& item) { return item.BadgeType == badgeType; });
}

// The saved record

int UIManager::BuyCountHero() const {
    return heroView->BuyCount;
}

int UIManager::BuyCountRank() const {
    return heroInfoView->BuyCount;
}

void UIManager::UIanagerPersistableData::Describe(RecordMembers& members) {
    PersistableData::Describe(members);
    // These names identify the members in the saved text. Giving one to another member would make
    // existing saves load into the wrong place.
    members("0", BadgeItems)("1", BuyCountHero)("2", BuyCountRank);
}

std::unique_ptr<PersistableData> UIManager::GetPersistableData() {
    auto record = std::make_unique<UIanagerPersistableData>();
    record->Key = PersistKey;
    record->BadgeItems = badgeItems;
    record->BuyCountHero = BuyCountHero();
    record->BuyCountRank = BuyCountRank();
    return record;
}

void UIManager::LoadFromPersistedData(const PersistableData* data, std::string_view json) {
    // Both steps come before the record is looked at, so they happen even when there is nothing to
    // load and the method returns early.
    directorLoaded = true;
    Init();

    UIanagerPersistableData read;
    // A null or foreign record gives null here, and the JSON text is then read into the local
    // record instead. That local must outlive the pointer to it, which is why it is declared
    // outside the branch.
    const UIanagerPersistableData* record = dynamic_cast<const UIanagerPersistableData*>(data);
    if (!record) {
        if (json.empty())
            return;
        RecordMembers::FromJson(json, read);
        record = &read;
    }

    badgeItems = record->BadgeItems;
    // Counts that the buttons never offer are taken for a damaged record.
    const auto count = [](int stored, int most) { return stored < 2 || stored > most ? 1 : stored; };
    // Were the most 100, a stored 100 would stay, while 0, -5 and 101 would all become 1. The text
    // is set after the count because it has to show the new value.
    heroView->BuyCount = count(record->BuyCountHero, MaxBuyCountHero);
    heroView->SetBuyCountText();
    heroInfoView->BuyCount = count(record->BuyCountRank, MaxBuyCountRank);
    heroInfoView->SetBuyCountText();

    // Chest is not among these types: its entries are back in the list but are not lit by this
    // loop.
    for (const BadgeType type :
         {BadgeType::Hero, BadgeType::Upgrade, BadgeType::Gear, BadgeType::Portal, BadgeType::Quest, BadgeType::Shop})
        ShowBadges(type);
}

} // namespace Ravelnor::CurrentGame
