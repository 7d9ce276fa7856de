/*
 * Turns the objects of the scene into the lists that the game works with, and readies them before
 * any progress is laid over them. prepareContent gathers by folder and id, applies templates to
 * heroes, fills the shared leveler lists, hands these to parties, bonuses and gear, and then
 * initializes the levelers, so the order of its steps matters. customInitForPlatform sets saving
 * and sound and switches off store products that the platform does not sell; since gathering
 * passes over inactive objects, it affects the product list only if it runs first.
 */
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/gamesystems/quests/QuestLevel.h"
#include "framework/gamesystems/store/IAPManager.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "framework/utilities/PersistManager.h"
#include "game/battle/party/Party.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/director/GameManager.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"
#include "game/world/templates/TemplateClass.h"
#include "game/world/templates/TemplateRace.h"
#include "game/world/templates/TemplateRaceClass.h"
#include "services/CloudBackend.h"
#include "services/GamesService.h"

#include <set>

namespace Ravelnor::CurrentGame {

namespace {

constexpr float UnitCacheSeconds = 600;
constexpr float PhysicalAttackMultiple = 1.005f;
constexpr float MagicalAttackMultiple = 1.0075f;
constexpr float BaseAttackHpMultiple = 1.06f;
constexpr float BaseAttackMultiple = 1.05f;
constexpr int BrowserSaveSeconds = 105;
constexpr float BrowserAudioMultiplier = 0.7f;

/// The components of a kind below a folder of the scene, on active objects, in the scene's order.
template <class T>
std::vector<Ref<T>> gather(std::string_view path) {
    // A folder that the scene lacks gives an empty list, not an error, so a misspelt path shows up
    // only as missing content.
    std::vector<Ref<T>> found;
    SceneObject* folder = Scene::Current().Find(path);
    if (!folder)
        return found;
    for (const Ref<T>& each : folder->GetAllInChildren<T>())
        if (each->Owner().IsActive())
            found.push_back(each);
    return found;
}

// Only the id is turned to lower case, so the prefix has to be given in lower case: "GE_12"
// matches "ge", but no id would match "GE".
LevelerList gatherById(std::string_view path, std::string_view prefix) {
    LevelerList found;
    for (const Ref<Leveler>& leveler : gather<Leveler>(path))
        if (ToLower(leveler->Id).starts_with(prefix))
            found.push_back(leveler);
    return found;
}

// The values come in the order of the attributes, not of the names asked for, and a name that
// occurs twice gives two values.
std::vector<AttributeValue> valuesNamed(const AttributeList& attributes, std::initializer_list<AttributeName> names) {
    std::vector<AttributeValue> values;
    for (const Attribute& attribute : attributes)
        if (std::find(names.begin(), names.end(), attribute.Name) != names.end())
            values.push_back(attribute.Value);
    return values;
}

// Takes out the first match and leaves later duplicates; a value that is absent changes nothing.
void removeOne(AttributeList& attributes, AttributeValue value) {
    const auto found = std::find_if(attributes.begin(), attributes.end(),
                                    [value](const Attribute& attribute) { return attribute.Value == value; });
    if (found != attributes.end())
        attributes.erase(found);
}

// The tag is appended without a look for an earlier one, so an item listed by two worlds of a kind
// carries it twice.
void tagSpecialItems(const WorldManager::WorldList& worlds, AttributeValue tag) {
    for (const Ref<World>& world : worlds)
        for (const SpecialItemInfo& special : world->LootInfo.SpecialItems)
            if (special.Item)
                special.Item->Attributes.emplace_back(AttributeName::ObjectType, tag);
}

// Builds a fresh modifier instead of changing the old one: what is not copied here goes back to
// its default. A new field of StatModifier that gear relies on has to be added to this list.
StatModifier withMultiple(const StatModifier& old, float multiple) {
    StatModifier rescaled;
    rescaled.StatType = old.StatType;
    rescaled.Attributes = old.Attributes;
    rescaled.CountAttributes = old.CountAttributes;
    rescaled.IsGlobal = old.IsGlobal;
    rescaled.ModifyCostsOnly = old.ModifyCostsOnly;
    rescaled.Multiple = multiple;
    return rescaled;
}

/// Ordinary gear grows its attack bonuses by a fixed step for each level; the step follows the kind of damage.
void rescaleAttackBonuses(Leveler& item) {
    // The step carries over from one unlockable to the next, so their order in the scene counts.
    // After one tagged as physical, an untagged "uatt" also gets 1.005, until a magical one
    // switches the step to 1.0075. Before the first tag it is 1.
    float running = 1;
    for (const Ref<Unlockable>& unlockable : item.Owner().GetAllInChildren<Unlockable>()) {
        const AttributeList& tags = unlockable->StatModifier.Attributes;
        // Armor tags count as physical and are tested first, so an unlockable that has both a
        // physical and a magical tag takes the physical step.
        if (HasValue(tags, AttributeValue::DamageType_Physical) || HasValue(tags, AttributeValue::ArmorType_Leather) ||
            HasValue(tags, AttributeValue::ArmorType_Cloth) || HasValue(tags, AttributeValue::ArmorType_Plate))
            running = PhysicalAttackMultiple;
        else if (HasValue(tags, AttributeValue::DamageType_Magical))
            running = MagicalAttackMultiple;

        // The longer prefix has to be tested first, because an id that starts with "uattbase" also
        // starts with "uatt" and would otherwise get the running step.
        if (unlockable->Id.starts_with("uattbase")) {
            const bool onHp = unlockable->StatModifier.StatType.Code() == StatCode::HP;
            unlockable->StatModifier =
                withMultiple(unlockable->StatModifier, onHp ? BaseAttackHpMultiple : BaseAttackMultiple);
        } else if (unlockable->Id.starts_with("uatt")) {
            unlockable->StatModifier = withMultiple(unlockable->StatModifier, running);
        }
    }
}

void setStarsFromTag(Leveler& item) {
    static constexpr AttributeValue StarTags[] = {
        AttributeValue::RarityType_Stars_1, AttributeValue::RarityType_Stars_2, AttributeValue::RarityType_Stars_3,
        AttributeValue::RarityType_Stars_4, AttributeValue::RarityType_Stars_5, AttributeValue::RarityType_Stars_6};
    // The lowest star tag decides and ends the search: an item tagged with 3 and 5 stars matches
    // StarTags[2] and gets level 3. Without a tag the star leveler keeps its level.
    for (int stars = 1; stars <= 6; ++stars) {
        if (HasValue(item.Attributes, StarTags[stars - 1])) {
            if (item.PrestigeLevelers.empty())
                Log::LogWarning(Format("GameManager: The item {} has stars but no star leveler.", item.Id));
            else
                item.PrestigeLevelers[0]->CurrentLevel = stars;
            return;
        }
    }
}

// Marks level-up costs as static and gives the cache a long timeout. Changes in between have to
// reach the units through explicit invalidation, as invalidateCacheInSeconds does for heroes and
// stat bonuses.
void prepareForCaching(LevelerBase& leveler) {
    leveler.IsStaticLevelUpCosts = true;
    leveler.CacheTimeout = UnitCacheSeconds;
}

const Engine::Sprite* iconOf(const Leveler& unit) {
    const Unlockable* display = unit.GetUnlockableForDisplay();
    return display ? display->AssetsUI.Icon : nullptr;
}

// A unit without an unlockable for display has no icon to give, and the icons of the listed
// unlockables are then set to null, not kept.
void copyIcon(const Leveler& unit, const UnlockableList& unlockables) {
    for (const Ref<Unlockable>& unlockable : unlockables)
        unlockable->AssetsUI.Icon = iconOf(unit);
}

} // namespace

void GameManager::customInitForPlatform() {
    Services::CloudBackend::Current().TitleId = ConstantsManager::NimbrelTitleId();
    if (GamePlatform == Utilities::GamePlatform::Android)
        Services::GamesService::Current().Configure(
            {.OAuthScope = "profile", .RequestServerAuthCode = true, .ForceTokenRefresh = false, .DebugLogging = true});

    PersistManager& persistence = *PersistManager::Instance();
    const bool isPhone =
        GamePlatform == Utilities::GamePlatform::Android || GamePlatform == Utilities::GamePlatform::IOS;
    // Other platforms leave here with just the title id set, and keep their persistence settings,
    // products and audio level.
    if (!isPhone && !IsBrowserEdition())
        return;

    persistence.CompatibilityVersion = 1;
    persistence.PersistFrequencySeconds = isPhone ? 0 : BrowserSaveSeconds;

    using Ids = ConstantsManager::IAPProductID;
    // A product that costs real money and is missing from its platform's list gets switched off
    // below, so a new one has to be entered here to be sold. Products without a cost, or paid for
    // in the game's own currencies, are not affected.
    const std::vector<std::string> kept =
        isPhone
            ? std::vector<std::string>{Ids::SmallDiamondPack(), Ids::MediumDiamondPack(), Ids::LargeDiamondPack(),
                                       Ids::HugeDiamondPack(),  Ids::GiantDiamondPack(),  Ids::PortalCoinSlot(),
                                       Ids::PortalCoins100(),   Ids::PermanentBoosts(),   Ids::PackageStarterMega(),
                                       Ids::PackageMega(),      Ids::PackageEpicMega(),   Ids::PackageLegendaryMega()}
            : std::vector<std::string>{Ids::SmallDiamondPackBrastovane(), Ids::MediumDiamondPackBrastovane(),
                                       Ids::LargeDiamondPackBrastovane(), Ids::HugeDiamondPackBrastovane(),
                                       Ids::PortalCoinSlotBrastovane(),   Ids::PermanentBoostsBrastovane()};
    for (const Ref<IAPProduct>& product : IAPManager::Instance()->Products)
        if (product && product->Cost && product->CostsRealMoney() &&
            std::find(kept.begin(), kept.end(), product->Id) == kept.end())
            product->Owner().SetActive(false);

    if (IsBrowserEdition())
        PlatformAudioMultiplier = BrowserAudioMultiplier;
}

// Nothing done here is saved: the record carries only progress, which the load lays over what this prepares.
void GameManager::prepareContent() {
    // Gear and enemy gear share the prefix "ge"; it is the folder that keeps them apart.
    Heroes = gatherById("Game Objects/Heroes", "h");
    Guardians = gatherById("Game Objects/Guardians", "gu");
    Gear = gatherById("Game Objects/Gear", "ge");
    GearEnemies = gatherById("Game Objects/Gear Enemies", "ge");
    Chests = gatherById("Game Objects/Chests", "ch");
    Boosts = gatherById("Game Objects/Boosts", "b");
    GameStats = gather<Stat>("Game Objects/Stats");
    owedStats = gather<Stat>("Game Objects/Stats Owed");
    Quests = gather<Quest>("Game Objects/Quests");
    IapProducts = gather<IAPProduct>("Game Objects/IAP Products");

    // ExtraCurrency6 is left out on purpose of the lookup: a grant of it raises portalSlotsBought
    // in getCurrencyFromAdmin and needs no balance.
    static constexpr StatCode CurrencyCodes[] = {
        StatCode::Gold,           StatCode::Gems,           StatCode::ExtraCurrency1, StatCode::ExtraCurrency2,
        StatCode::ExtraCurrency3, StatCode::ExtraCurrency4, StatCode::ExtraCurrency5};
    // This list is appended to, so it is emptied first; the ones above are replaced by assignment.
    // Its order follows the scene, not the table of codes.
    Currencies.clear();
    for (const Ref<Stat>& stat : GameStats)
        if (std::find(std::begin(CurrencyCodes), std::end(CurrencyCodes), stat->Code()) != std::end(CurrencyCodes))
            Currencies.push_back(stat);
    // Looks in the list just filled, so it has to come after the loop.
    portalCoins = FindStat(Currencies, StatCode::ExtraCurrency4);
    statHighestHeroLevel = FindStat(GameStats, StatCode::Highest, AttributeValue::ObjectType_Hero);
    statHighestStage = FindStat(GameStats, StatCode::Highest, AttributeValue::ObjectType_Stage);

    // Developer boosts go before the shared lists are built, which keeps them out of saving, stats
    // and initialization alike. The object's name decides here, not the id.
    std::erase_if(Boosts,
                  [](const Ref<Leveler>& boost) { return ToLower(boost->Owner().Name).starts_with("developer"); });

    std::set<std::string> gearIds;
    for (const Ref<Leveler>& item : Gear)
        gearIds.insert(item->Id);
    // A set drops repeats: 200 items with one id used twice leave 199 entries, and preparation
    // stops with an exception. The comparison respects case, unlike the prefix test that gathered
    // the items.
    if (gearIds.size() < Gear.size())
        throw std::runtime_error("Gear contains duplicate id's");

    WorldManager& world = *WorldManager::Instance();
    ConstantsManager& constants = *ConstantsManager::Instance();
    // Templates and attributes have to be in place before the loop further down calls Initialize
    // on the heroes.
    for (const Ref<Leveler>& hero : Heroes)
        buildHero(*hero, world, constants);

    tagSpecialItems(world.Dungeons, AttributeValue::ObjectType_Dungeon);
    tagSpecialItems(world.Raids, AttributeValue::ObjectType_Raid);
    // Stores a function, not a number: the stage total is worked out anew at each call, so it
    // follows progress made after this point. It captures this manager, which has to outlive its
    // use.
    PersistManager::Instance()->GetAuthoritativeValue = [this] {
        return Total(AttributeValue::ObjectType_Stage).CulmulativeValue();
    };

    // Both shared lists are appended to and not emptied, so a second run would enter every leveler
    // again.
    for (const LevelerList* list :
         {&Heroes, &Guardians, &Gear, &GearEnemies, &Chests, &Boosts, &constants.StatLevelers})
        GlobalLevelers.insert(GlobalLevelers.end(), list->begin(), list->end());
    GlobalLevelers.push_back(world.World->Level);
    GlobalLevelers.push_back(EssenceUpgradesLeveler);
    // Heroes, guardians, chests and enemy gear are left out: this narrower list is what parties,
    // stat bonuses and gear receive as their source of stats.
    for (const LevelerList* list : {&Gear, &Boosts, &constants.StatLevelers})
        GlobalLevelersForStats->insert(GlobalLevelersForStats->end(), list->begin(), list->end());
    GlobalLevelersForStats->push_back(world.World->Level);
    GlobalLevelersForStats->push_back(EssenceUpgradesLeveler);

    HeroesActive->GlobalLevelersForStats = GlobalLevelersForStats;
    HeroesActive->GlobalLevelersForPersist = Heroes;
    HeroesActive->IsHeroes = true;
    GuardiansActive->GlobalLevelersForStats = GlobalLevelersForStats;
    GuardiansActive->GlobalLevelersForPersist = Guardians;
    subscribeToParties();

    for (const Ref<Leveler>& bonus : constants.StatLevelers)
        bonus->GlobalLevelers = GlobalLevelersForStats;
    // Has to come before the loop below, so that star levels and rescaled bonuses are already set
    // when an item is initialized.
    prepareGear();

    for (const Ref<Leveler>& leveler : GlobalLevelers) {
        prepareForCaching(*leveler);
        // Prestige levelers get the cache settings here, but this loop does not initialize them
        // itself.
        for (const Ref<Leveler>& prestige : leveler->PrestigeLevelers)
            prepareForCaching(*prestige);
        if (!leveler->IsInitialized)
            leveler->Initialize();
    }

    for (const Ref<Leveler>& guardian : Guardians)
        guardian->Owner().SetActive(true);
    for (const Ref<Leveler>& boost : Boosts)
        boost->Owner().SetActive(true);
    EssenceUpgradesLeveler->Owner().SetActive(true);
    for (const Ref<Quest>& quest : Quests)
        quest->Initialize();
    for (const Ref<Leveler>& chest : Chests)
        chest->Owner().SetActive(true);

    // The ids follow the place in the gathered list, ge_0, ge_1 and so on, so moving an object in
    // the scene gives its neighbours other ids.
    for (std::size_t i = 0; i < GearEnemies.size(); ++i) {
        GearEnemies[i]->Id = "ge_" + std::to_string(i);
        GearEnemies[i]->LevelUp(false);
    }

    // The platform adjustments work on quests that are already set up, so this call comes first.
    // Mobile is tested before the browser edition, and at most one of the two adjustments runs.
    setAllQuests();
    if (PlatformUtility::IsMobile())
        adjustQuestRequirementsForMobile();
    else if (IsBrowserEdition())
        adjustQuestRequirementsForBrastovane();

    for (const Ref<Leveler>& hero : Heroes) {
        UnlockableList chosen;
        for (const Ref<Unlockable>& unlockable : hero->GetUnlockables())
            if (!unlockable->AutoUnlock)
                chosen.push_back(unlockable);
        // The second prestige leveler is required: at(1) throws std::out_of_range for a hero with
        // fewer than two. Just its passive unlockables take the hero's icon.
        for (const Ref<Unlockable>& unlockable : hero->PrestigeLevelers.at(1)->GetUnlockables())
            if (unlockable->UnlockableType == UnlockType::Passive)
                chosen.push_back(unlockable);
        copyIcon(*hero, chosen);
    }
    for (const Ref<Leveler>& guardian : Guardians) {
        UnlockableList chosen;
        for (const Ref<Unlockable>& unlockable : guardian->GetUnlockables())
            if (!unlockable->AutoUnlock)
                chosen.push_back(unlockable);
        copyIcon(*guardian, chosen);
    }
}

void GameManager::buildHero(Leveler& hero, const WorldManager& world, ConstantsManager& constants) {
    hero.PoolClonedStats = false;
    TemplateRace* race =
        WorldManager::GetTemplaceRace(valuesNamed(hero.Attributes, {AttributeName::Race, AttributeName::ObjectType}));
    TemplateClass* unitClass = WorldManager::GetTemplaceClass(valuesNamed(hero.Attributes, {AttributeName::Class}));
    // One missing template is enough to skip both, so a hero is not left half built. The steps
    // after this block still run for it.
    if (!race || !unitClass) {
        Log::LogWarning(Format("GameManager: The hero {} has no race or class template, and stays as it is.", hero.Id));
    } else {
        TemplateRaceClass* raceClass = nullptr;
        // The first combination that fits race, subtype and class is taken. If none does,
        // raceClass stays null and both calls below receive null.
        for (const Ref<TemplateRaceClass>& each : constants.TemplateRaceClasses)
            if (each->RaceName == race->RaceName && each->RaceSubType == race->RaceSubType &&
                each->ClassName == unitClass->ClassName) {
                raceClass = each.Get();
                break;
            }
        unitClass->OverrideValues(raceClass);
        world.ApplyTemplates(false, hero, *race, *unitClass, nullptr, nullptr, raceClass, nullptr, nullptr, nullptr);
    }

    // An undead hero may also carry the tag of the people it came from; that one is dropped, so
    // Human plus Undead leaves Undead. Only the first copy of each tag goes.
    if (HasValue(hero.Attributes, AttributeValue::RaceType_Undead))
        for (AttributeValue living : {AttributeValue::RaceType_Human, AttributeValue::RaceType_Orc,
                                      AttributeValue::RaceType_Elf, AttributeValue::RaceType_Dwarf})
            removeOne(hero.Attributes, living);

    if (scaleMultiplier != 1)
        RenderManager::ScaleTransform(hero.Owner(), scaleMultiplier, 0, 0, false, Ease::Linear, false, false);
    setHeroStarsUnlockablesRequiredHeroQuests(hero);
    subscribeToHero(hero);
}

void GameManager::prepareGear() {
    // The wards are collected anew below, so a repeated run does not list them twice.
    gearWards.clear();
    for (const Ref<Leveler>& item : Gear) {
        item->GlobalLevelers = GlobalLevelersForStats;
        setStarsFromTag(*item);
        // Special items get their stats worked out as a whole; the fixed growth per level applies
        // to the remaining gear.
        if (HasAttribute(item->Attributes, AttributeName::ObjectType, AttributeValue::ObjectType_Special))
            AutoSetStatsForUniqueItems(*item, false);
        else
            rescaleAttackBonuses(*item);
        if (HasValue(item->Attributes, AttributeValue::ItemType_Ward))
            gearWards.push_back(item);
    }
}

} // namespace Ravelnor::CurrentGame
