/*
 * Puts badges on the screens when something new turns up: heroes, upgrades, gear, chests, quests,
 * portal places and boosts that have run out. Both methods only subscribe; the badges are added
 * later by the callbacks, which all go through addBadge. Some callbacks do more than that, such as
 * updating hero level limits or reporting finds, so these subscriptions also matter to the game
 * outside the badges.
 */
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/quests/Quest.h"
#include "game/director/GameManager.h"
#include "game/director/screens/BadgeIds.h"
#include "game/director/screens/DirectorScreens.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {

namespace {

// The screens find a badge by its kind and id, so these ids are fixed.
struct PortalMilestone {
    // Compared for equality with the stage just reached: 125 adds the "dungeon" badge, 126 adds
    // none.
    double Stage;
    const char* Id;
};
constexpr PortalMilestone PortalMilestones[] = {{50, "prestige"},   {125, "dungeon"}, {225, "dungeonchallenge"},
                                                {300, "dungeon2"},  {500, "raid"},    {600, "dungeon3"},
                                                {1000, "truedeath"}};

void addBadge(BadgeType type, const std::string& id) {
    DirectorScreens::Current().AddBadge(type, id);
}

// Returns a pointer into the given list, valid only as long as that list is, or null when no
// faction is present.
const Attribute* firstFaction(const AttributeList& attributes) {
    for (const Attribute& attribute : attributes)
        if (attribute.Name == AttributeName::Faction)
            return &attribute;
    return nullptr;
}

/// A guardian or world upgrade of a faction whose other upgrade is already bought is no news.
bool isShadowed(const Unlockable& upgrade, const Leveler& leveler) {
    const Attribute* faction = firstFaction(upgrade.Attributes);
    if (!faction)
        return false;
    // The upgrade itself is left out by id. Only its first faction is used, but it is compared
    // with every faction attribute of the other, already unlocked upgrades. Upgrades without a
    // faction are never shadowed.
    for (const Ref<Unlockable>& other : leveler.GetUnlockables())
        if (other->Unlocked && other->Id != upgrade.Id)
            for (const Attribute& attribute : other->Attributes)
                if (attribute.Name == AttributeName::Faction && attribute.Value == faction->Value)
                    return true;
    return false;
}

} // namespace

void GameManager::subscribeToEventsForBadges() {
    for (const Ref<Leveler>& hero : Heroes) {
        // The first required quest alone decides when the hero's badge appears; heroes without
        // such a quest get none from here.
        if (!hero->RequiredExternalQuests.empty())
            hero->RequiredExternalQuests.front()->OnQuestComplete.Add(
                *this, [hero](Quest&) { addBadge(BadgeType::Hero, hero->Id); });
        for (const Ref<Unlockable>& upgrade : hero->GetUnlockables())
            if (!upgrade->UseForDisplay && !upgrade->AutoUnlock)
                upgrade->OnIsUnlockable.Add(*this, [this](Unlockable& unlockable) {
                    // While rank-only mode is being switched, upgrades that become unlockable get
                    // no badge, since the player did nothing to earn them.
                    if (!currentlyChangingRankOnlyMode)
                        addBadge(BadgeType::Upgrade, BadgeIds::ForUpgrade(unlockable));
                });
    }

    for (const Ref<Leveler>& item : Gear)
        item->OnLevelUp.Add(*this, [this, item](LevelerBase&, int, int) {
            // Wards affect how far heroes can level, so the limits are set again at once, before
            // the badge is shown.
            if (HasValue(item->Attributes, AttributeValue::ItemType_Ward))
                setHeroMaxLevels();
            addBadge(BadgeType::Gear, item->Id);
            reportItemsFound(*item);
        });
    for (const Ref<Leveler>& chest : Chests)
        chest->OnLevelUp.Add(*this, [this, chest](LevelerBase&, int, int) {
            addBadge(BadgeType::Chest, chest->Id);
            reportChestGained(*chest);
        });
    for (const Ref<Quest>& quest : AllQuests)
        quest->OnQuestComplete.Add(*this, [this](Quest& done) {
            // Such a quest gets no badge, and its completion does not trigger the quest report
            // either.
            if (done.HiddenOnComplete)
                return;
            addBadge(BadgeType::Quest, BadgeIds::ForQuest(done));
            reportQuestsCompleted();
        });

    const auto watchFactionUpgrades = [this](const Ref<Leveler>& leveler) {
        // Upgrades already bought at the time of subscribing are skipped. Shadowing is judged
        // later, when the event fires, because the rival upgrade may be bought in between. The
        // callback holds its own reference to the leveler.
        for (const Ref<Unlockable>& upgrade : leveler->GetUnlockables())
            if (!upgrade->Unlocked)
                upgrade->OnIsUnlockable.Add(*this, [leveler](Unlockable& unlockable) {
                    if (!isShadowed(unlockable, *leveler))
                        addBadge(BadgeType::Upgrade, BadgeIds::ForUpgrade(unlockable));
                });
    };
    for (const Ref<Leveler>& guardian : Guardians) {
        guardian->OnIsUnlocked.Add(*this, [guardian](LevelerBase&) { addBadge(BadgeType::Hero, guardian->Id); });
        watchFactionUpgrades(guardian);
    }
    // The main world's level carries faction upgrades too and is watched by the same rule as the
    // guardians.
    watchFactionUpgrades(WorldManager::Instance()->World->Level);

    if (Stat* highest = FindStat(MainWorldLevel().GameStats, StatCode::HighestLevelReached))
        highest->OnValueIncreased.Add(*this, [](Stat&, double, double reached) {
            for (const PortalMilestone& milestone : PortalMilestones)
                if (reached == milestone.Stage)
                    addBadge(BadgeType::Portal, milestone.Id);
        });
}

void GameManager::subscribeToEventsForBadgesBoosts() {
    for (const Ref<Leveler>& boost : Boosts) {
        // Without a duration timer there is no running out to announce. The emptiness test has to
        // come first, as front() needs an element.
        if (boost->Unlockables.empty() || !boost->Unlockables.front()->TimerInfo.DurationTimer)
            continue;
        Unlockable& effect = *boost->Unlockables.front();
        effect.OnDurationElapsed.Add(*this, [boost](Unlockable&) { addBadge(BadgeType::Shop, boost->Id); });
        // Covers boosts that ran out while the game was closed, so the player gets the same badge
        // as for one that ends during play.
        effect.OnDurationElapsedOffline.Add(
            *this, [boost](Unlockable&, int, DateTime, DateTime) { addBadge(BadgeType::Shop, boost->Id); });
    }
}

} // namespace Ravelnor::CurrentGame
