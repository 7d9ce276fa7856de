/*
 * Applies balance tables to heroes, unique items and quests, and brings quest progress into line
 * with kept statistics. Star counts pick the table rows for level caps and item bonuses, while
 * quest ids link the tuning and star tier tables to each hero's own quests. setAllQuests gathers
 * the quests of the game, worlds and heroes into AllQuests, which fixPostLaunchQuests later
 * searches, so it has to run first. Missing quests are mostly logged and passed over, so one gap
 * in the data does not stop the rest.
 */
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/gamesystems/quests/QuestLevel.h"
#include "game/director/GameManager.h"
#include "game/world/ConstantsManager.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"

#include <span>

namespace Ravelnor::CurrentGame {

namespace {

constexpr int UniqueItemMaxLevels = 1000;
constexpr const char* UniqueStarsCurves = "Unique Gear Stars Prestige Leveler";
// Raises a "uebf" bonus that is tied to neither physical nor magical damage.
constexpr float UnfocusedBonusFactor = 1.5f;

// Highest levels for one star count: the hero itself, its rank leveler and the leveler of its rage
// ability.
struct Caps {
    int Level;
    int Rank;
    int Rage;
};
// By stars, 0 to 6. A damaged save's stars outside that take the nearest row.
constexpr Caps CapsByStars[] = {{800, 200, 1},    {1200, 400, 3},   {1600, 700, 6},  {2000, 950, 8},
                                {2400, 1200, 10}, {2800, 1500, 12}, {3200, 2500, 15}};

// The quests that each star tier waits for, by the tier's place among the rank leveler's passive unlockables.
const std::vector<std::vector<const char*>> StarTierQuests = {{"T63", "T71"},        {"T64", "T79", "T44"},
                                                              {"T65", "T72", "T52"}, {"T66", "T73", "T53"},
                                                              {"T67", "T74", "T54"}, {"T68", "T75", "T55"}};

// One change to a hero quest. From and To are replaced in the name and description, while Times or
// Target changes the amount that is really required. The two are independent, so a row has to keep
// them in agreement or the text will promise another target than the one checked.
struct QuestTuning {
    const char* Id;
    const char* From;
    const char* To;
    double Times; // 0 sets the target to Target
    double Target;
    double Reward; // 0 leaves it
};
// Most rows scale the target: T12 reads 500 instead of 100 and requires five times its amount. T66
// has Times 0, so its target becomes 30000 whatever it was.
constexpr QuestTuning BrowserTuning[] = {{"T12", "100", "500", 5, 0, 0},       {"T13", "500", "2500", 5, 0, 0},
                                         {"T14", "2500", "12500", 5, 0, 0},    {"T15", "10000", "50000", 5, 0, 0},
                                         {"T16", "25000", "125000", 5, 0, 0},  {"T17", "50000", "250000", 5, 0, 0},
                                         {"T18", "100000", "500000", 5, 0, 0}, {"T19", "250000", "1250000", 5, 0, 0},
                                         {"T21", "10", "50", 5, 0, 0},         {"T22", "100", "500", 5, 0, 0},
                                         {"T23", "1000", "5000", 5, 0, 0},     {"T24", "5000", "25000", 5, 0, 0},
                                         {"T25", "25000", "125000", 5, 0, 0},  {"T62", "100", "500", 5, 0, 0},
                                         {"T63", "500", "2500", 5, 0, 0},      {"T64", "2500", "7500", 3, 0, 0},
                                         {"T65", "10000", "20000", 2, 0, 0},   {"T66", "25000", "30000", 0, 30000, 0}};
// All rows set a fixed target. T65 drops to 5000 and pays 150, while T74 and T75 have Reward 0 and
// keep what they pay.
constexpr QuestTuning PhoneTuning[] = {
    {"T65", "10000", "5000", 0, 5000, 150},   {"T66", "25000", "7500", 0, 7500, 175},
    {"T67", "50000", "10000", 0, 10000, 200}, {"T68", "75000", "12500", 0, 12500, 225},
    {"T74", "10000", "5000", 0, 5000, 0},     {"T75", "25000", "7500", 0, 7500, 0}};

// Passive unlockables of the rank leveler by rising unlock level, or an empty list for a hero
// without one. The order is what ties a tier to its row in StarTierQuests, and the stable sort
// keeps tiers with equal levels in their listed order.
UnlockableList starTiers(const Leveler& hero) {
    UnlockableList tiers;
    if (hero.PrestigeLevelers.size() < 2)
        return tiers;
    for (const Ref<Unlockable>& unlockable : hero.PrestigeLevelers[1]->GetUnlockables())
        if (unlockable->UnlockableType == UnlockType::Passive)
            tiers.push_back(unlockable);
    std::stable_sort(tiers.begin(), tiers.end(), [](auto& a, auto& b) { return a->UnlockLevel < b->UnlockLevel; });
    return tiers;
}

// Adds up what the wards give to one stat. A ward counts when it has a level, is active and has
// that stat as its main one; its first unlockable for the stat then gives Multiple times level. A
// multiple of 2.5 at level 4 adds 10.
double wardBonus(const LevelerList& wards, StatCode code) {
    double sum = 0;
    for (const Ref<Leveler>& ward : wards) {
        // Stats is tested for emptiness before MainStat is asked for, so the order of these
        // conditions matters.
        if (ward->CurrentLevel <= 0 || !ward->IsActive || ward->Stats.empty() || ward->MainStat().Code() != code)
            continue;
        const UnlockableList bonuses = ward->GetUnlockables();
        const auto bonus = std::find_if(bonuses.begin(), bonuses.end(), [code](const Ref<Unlockable>& unlockable) {
            return unlockable->StatModifier.StatType && unlockable->StatModifier.StatType.Code() == code;
        });
        if (bonus == bonuses.end())
            Log::LogWarning(Format("GameManager: The ward {} has no bonus to its own stat.", ward->Id));
        else
            sum += static_cast<float>((*bonus)->StatModifier.Multiple * static_cast<float>(ward->CurrentLevel));
    }
    return sum;
}

void tag(const std::vector<Ref<Quest>>& quests, AttributeValue tab) {
    for (const Ref<Quest>& quest : quests)
        quest->Attributes.emplace_back(AttributeName::ItemType, tab);
}

// Applies each row to each hero. Times multiplies the stored amount, so this is meant for freshly
// loaded quests: a second run would take 100 to 500 and then to 2500.
void tune(const LevelerList& heroes, std::span<const QuestTuning> table, bool setsRewards) {
    for (const Ref<Leveler>& hero : heroes)
        for (const QuestTuning& change : table) {
            Quest* quest = FindById(hero->GameQuests, change.Id);
            if (!quest || quest->QuestLevels.empty()) {
                Log::LogWarning(Format("GameManager: The hero {} has no quest {} to tune.", hero->Id, change.Id));
                continue;
            }
            quest->QuestName = ReplaceAll(quest->QuestName, change.From, change.To);
            quest->Description = ReplaceAll(quest->Description, change.From, change.To);
            QuestLevel& level = *quest->QuestLevels[0];
            // Times wins over Target when both are given.
            level.RequiredStatAmount = change.Times != 0 ? level.RequiredStatAmount * change.Times : change.Target;
            if (setsRewards && change.Reward != 0)
                level.RewardStat = change.Reward;
        }
}

/// Raises a hero quest to an all-time statistic. True when the quest is complete afterwards.
bool catchUpHeroQuest(Leveler& hero, std::string_view questId, AttributeValue statisticTag) {
    const Stat* statistic = FindStat(hero.GameStats, StatCode::Total, statisticTag);
    Quest* quest = FindById(hero.GameQuests, questId);
    // A quest that was complete before also gives false, so callers can take true as news and act
    // on it once.
    if (!statistic || !quest || quest->IsComplete || quest->QuestLevels.empty())
        return false;
    QuestLevel& level = *quest->QuestLevels[0];
    // Progress never goes down here: with 40 on the quest and 25 in the statistic, the 40 stays.
    if (statistic->CulmulativeValue() <= level.CurrentStatAmount)
        return false;
    level.CurrentStatAmount = statistic->CulmulativeValue();
    return level.CheckIfComplete(true);
}

// Unlike catchUpHeroQuest, this overwrites the progress with the statistic's current value, even
// when that is lower. Complete quests are left alone.
void setProgress(Quest* quest, std::string_view id, const Stat* statistic) {
    if (!quest || !statistic || quest->QuestLevels.empty()) {
        Log::LogWarning(Format("GameManager: The quest {} or the statistic that it follows is missing.", id));
        return;
    }
    if (quest->IsComplete)
        return;
    quest->QuestLevels[0]->CurrentStatAmount = statistic->Value();
    quest->QuestLevels[0]->CheckIfComplete(true);
}

// Factors for one star count of a unique item. Base scales "uattbase" health and damage, Fixed
// replaces the value of "uebr" bonuses, and the other four are candidates for the bonus of "ueba"
// and "uebf" unlockables.
struct StarFactors {
    float Base;
    float CostsOnly;
    float Bonus;
    float FocusedHp;
    float FocusedOther;
    float Fixed;
};
constexpr StarFactors FactorsByStars[] = {{1, 1, 1, 1, 1, 1},
                                          {2, 0.9f, 5, 3, 2, 60},
                                          {3.5f, 0.8f, 7, 4, 2.5f, 67.5f},
                                          {6, 0.7f, 10, 5, 3.5f, 75},
                                          {11, 0.6f, 14, 6.5f, 4.5f, 82.5f},
                                          {19, 0.5f, 19.5f, 8.5f, 5.75f, 90},
                                          {31, 0.33f, 27, 11, 7.5f, 97.5f}};

} // namespace

// Gives each star tier the quests that it waits for, replacing any earlier list. A quest that the
// hero lacks is left out with a warning, so the tier then waits just for those that were found.
// Tiers beyond the table keep what they have.
void GameManager::setHeroStarsUnlockablesRequiredHeroQuests(Leveler& hero) {
    const UnlockableList tiers = starTiers(hero);
    for (std::size_t i = 0; i < tiers.size() && i < StarTierQuests.size(); ++i) {
        QuestList required;
        for (const char* id : StarTierQuests[i])
            if (Quest* quest = FindById(hero.GameQuests, id))
                required.push_back(quest);
            else
                Log::LogWarning(Format("GameManager: The hero {} has no quest {} for its star tier.", hero.Id, id));
        tiers[i]->RequiredExternalQuests = std::move(required);
    }
}

// Sets the caps of all heroes from their stars and the gear wards. It runs after level and star
// gains, and again when rank-only mode ends, because that mode overwrites MaxLevels.
void GameManager::setHeroMaxLevels() {
    const double levelBonus = wardBonus(gearWards, StatCode::MaxLevel);
    const double rankBonus = wardBonus(gearWards, StatCode::MaxRank);
    for (const Ref<Leveler>& hero : Heroes) {
        if (hero->PrestigeLevelers.size() < 2)
            continue;
        const int stars = std::clamp(hero->PrestigeLevelers[0]->CurrentLevel, 0, 6);
        const Caps& caps = CapsByStars[stars];
        // The bonus loses its fraction before it is added: three stars and a level bonus of 12.7
        // give 2000 + 12 = 2012. The rage cap gets no ward bonus.
        hero->MaxLevels = ToInt(caps.Level + std::trunc(levelBonus));
        hero->PrestigeLevelers[1]->MaxLevels = ToInt(caps.Rank + std::trunc(rankBonus));
        if (Unlockable* rage = GetRageAbility(*hero); rage && rage->Leveler)
            rage->Leveler->MaxLevels = caps.Rage;
        else
            Log::LogWarning(Format("GameManager: The hero {} has no rage ability with levels of its own.", hero->Id));
    }
}

// Scales the unlockables of a unique item by its stars. With storeDefaultValue, each multiple is
// first put back to its stored default, so repeated calls do not pile factor upon factor. Without
// it the present multiple is scaled as it stands, so the caller has to know that it is unscaled.
void GameManager::AutoSetStatsForUniqueItems(Leveler& leveler, bool storeDefaultValue) {
    leveler.MaxLevels = UniqueItemMaxLevels;
    if (!leveler.PrestigeLevelers.empty())
        leveler.PrestigeLevelers[0]->ReferenceName = UniqueStarsCurves;
    if (!HasAttribute(leveler.Attributes, AttributeName::ObjectType, AttributeValue::ObjectType_Special))
        leveler.Attributes.emplace_back(AttributeName::ObjectType, AttributeValue::ObjectType_Special);

    for (const Ref<Unlockable>& unlockable : leveler.Owner().GetAllInChildren<Unlockable>()) {
        StatModifier& modifier = unlockable->StatModifier;
        if (storeDefaultValue) {
            // BonusDescriptionSmall doubles as the store for the default. The first call writes
            // the multiple there as text and later calls read it back; text that is not a number
            // leaves the multiple unchanged.
            if (modifier.BonusDescriptionSmall.empty()) {
                modifier.BonusDescriptionSmall = Format("{}", modifier.Multiple);
            } else if (const std::optional<double> stored = ParseNumber(modifier.BonusDescriptionSmall)) {
                modifier.Multiple = static_cast<float>(*stored);
            }
        }

        const int stars = leveler.PrestigeLevelers.empty() ? 0 : leveler.PrestigeLevelers[0]->CurrentLevel;
        // Any star count outside 1 to 6 uses the first row.
        const StarFactors& factors = stars >= 1 && stars <= 6 ? FactorsByStars[stars] : FactorsByStars[0];
        const std::string& id = unlockable->Id;
        const bool isFocused = id.starts_with("uebf");
        const StatCode code = modifier.StatType ? modifier.StatType.Code() : StatCode::Null;
        float bonus = factors.Bonus;
        // The costs-only test comes first, so such a modifier takes its factor from CostsOnly even
        // when its id is a focused one.
        if (modifier.ModifyCostsOnly) {
            bonus = factors.CostsOnly;
        } else if (isFocused) {
            bonus = code == StatCode::HP ? factors.FocusedHp : factors.FocusedOther;
            // With two stars, a health bonus starts at 4 and becomes 6 when neither damage type is
            // attached.
            if (!HasValue(modifier.Attributes, AttributeValue::DamageType_Physical) &&
                !HasValue(modifier.Attributes, AttributeValue::DamageType_Magical))
                bonus *= UnfocusedBonusFactor;
        }

        // The id prefix picks the formula, and an id with none of the four prefixes keeps its
        // multiple. Under "uattbase", stats other than health and damage are unchanged too.
        if (id.starts_with("uattbase")) {
            if (code == StatCode::HP || code == StatCode::Damage)
                modifier.Multiple = factors.Base * modifier.Multiple;
        } else if (id.starts_with("ueba")) {
            modifier.Multiple = bonus * modifier.Multiple;
        } else if (isFocused) {
            // The multiple is treated as a share on top of 1: a factor of 3 and a multiple of 0.25
            // give (3 - 1) * 0.25 + 1 = 1.5. A factor of 1 gives exactly 1, whatever the multiple.
            modifier.Multiple = static_cast<float>((static_cast<double>(bonus) - 1) * modifier.Multiple + 1);
        } else if (id.starts_with("uebr")) {
            // The old multiple is ignored here, so the value depends on the stars alone.
            modifier.Multiple = factors.Fixed;
        }
    }
}

// Rebuilds AllQuests from empty. The entries are Refs to the quests that the manager, worlds and
// heroes hold, so the tab tag and the icon are set on those same quests.
void GameManager::setAllQuests() {
    WorldManager& world = *WorldManager::Instance();
    AllQuests.clear();
    const auto append = [this](const std::vector<Ref<Quest>>& quests, AttributeValue tab) {
        AllQuests.insert(AllQuests.end(), quests.begin(), quests.end());
        tag(quests, tab);
    };
    append(Quests, AttributeValue::ItemType_Misc);
    append(world.World->Level->GameQuests, AttributeValue::ItemType_World);
    for (const Ref<Leveler>& hero : Heroes) {
        const Engine::Sprite* icon = nullptr;
        if (const Unlockable* display = hero->GetUnlockableForDisplay())
            icon = display->AssetsUI.Icon;
        // The display unlockable's icon is preferred, and the first attachment in the "face" slot
        // is the fallback. With neither, a warning is logged and the quests get a null icon.
        if (!icon && hero->AssetsGame().SkelvaneAttachments)
            for (const SkelvaneAttachment& attachment : *hero->AssetsGame().SkelvaneAttachments)
                if (attachment.Slot == "face") {
                    icon = attachment.Sprite;
                    break;
                }
        if (!icon)
            Log::LogWarning(Format("GameManager: The hero {} has no picture for its quests.", hero->Id));
        for (const Ref<Quest>& quest : hero->GameQuests)
            if (!quest->QuestLevels.empty())
                quest->QuestLevels[0]->Icon = icon;
        append(hero->GameQuests, AttributeValue::ItemType_Hero);
    }
    // Dungeon and raid quests share the world tab with those of the main world.
    for (const WorldManager::WorldList* worlds : {&world.Dungeons, &world.Raids})
        for (const Ref<World>& each : *worlds)
            append(each->Level->GameQuests, AttributeValue::ItemType_World);
}

// Rewards stay as they are, since the flag that allows changing them is off.
void GameManager::adjustQuestRequirementsForBrastovane() {
    tune(Heroes, BrowserTuning, false);
}

void GameManager::adjustQuestRequirementsForMobile() {
    tune(Heroes, PhoneTuning, true);
}

// Quests that arrived after players had progress take it from the statistics, which were kept all along.
void GameManager::fixPostLaunchQuests() {
    for (const Ref<Quest>& quest : Quests) {
        if (!quest->Claimed || quest->QuestLevels.empty())
            continue;
        // A claimed quest whose reward is still inactive grants it now. The IsActive test keeps a
        // reward that the player already has from being raised again.
        if (Leveler* reward = quest->QuestLevels[0]->RewardLeveler.Get(); reward && !reward->IsActive)
            reward->LevelUp(true);
    }

    for (const Ref<Leveler>& hero : Heroes) {
        // T79 is one of the quests that the second star tier waits for. When this call completes
        // it, that tier is unlocked as well, provided that the first is open and the second is
        // not.
        if (!catchUpHeroQuest(*hero, "T79", AttributeValue::ObjectType_Misc2))
            continue;
        const UnlockableList tiers = starTiers(*hero);
        if (tiers.size() >= 2 && tiers[0]->Unlocked && !tiers[1]->Unlocked)
            tiers[1]->Unlock(true);
    }
    setProgress(FindById(AllQuests, "M003"), "M003", FindStat(GameStats, StatCode::Total, AttributeValue::Faction_9));
    // The result is ignored, so completing T53 here does not itself unlock a tier.
    for (const Ref<Leveler>& hero : Heroes)
        catchUpHeroQuest(*hero, "T53", AttributeValue::ObjectType_Raid);

    Leveler& mainLevel = MainWorldLevel();
    const Stat* highest = &WorldManager::Instance()->World->HighestLevel();
    setProgress(FindById(mainLevel.GameQuests, "H23"), "H23", highest);
    setProgress(FindById(mainLevel.GameQuests, "H24"), "H24", highest);
    // Three quests follow the same statistic, and each checks it against its own target.
    for (const char* id : {"M007", "M008", "M009"})
        setProgress(FindById(AllQuests, id), id, FindStat(GameStats, StatCode::Total, AttributeValue::Faction_13));
}

} // namespace Ravelnor::CurrentGame
