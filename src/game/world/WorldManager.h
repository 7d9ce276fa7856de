#pragma once

#include "framework/utilities/MonoSingleton.h"
#include "framework/utilities/ScreenUtility.h"
#include "game/world/Area.h"
#include "game/world/World.h"

#include <functional>

namespace Ravelnor::CurrentGame {

class BattleController;
class Party;
class TemplateBoss;
class TemplateClass;
class TemplateGear;
class TemplateRace;
class TemplateRaceClass;

/// Knows every place there is to fight in, which one the party is in, and which raid and challenge dungeon are open.
/// It sets the scene for each battle, and the director moves it on after each. Its source files are in manager/.
///
/// `World` and `BattleController` are members here, so inside the class the types need their namespace.
class WorldManager : public MonoSingleton<WorldManager> {
public:
    using WorldList = std::vector<Ref<CurrentGame::World>>;

    // Authored

    bool LogBattleMessages = true;
    Ref<CurrentGame::World> World; ///< the main world
    WorldList Dungeons;            ///< by sort rank, from Init on
    WorldList ChallengeDungeons;
    WorldList Raids;
    Ref<Party> Enemies;
    Ref<SpriteRenderer> FadeSprite;     ///< covers the battlefield between areas
    Ref<SpriteRenderer> FadeSpriteRage; ///< darkens it during a rage ability
    Ref<SpriteRenderer> PortalSprite;

    // Handed over by the director, once its lists are complete

    Ref<Party> Heroes;
    std::vector<Ref<Leveler>> AllHeroes;
    std::vector<Ref<Leveler>> PlayerItems;
    std::vector<Ref<Leveler>> PlayerChests;
    std::vector<Ref<Stat>> GameStats;
    std::vector<Ref<Stat>> Currencies;
    std::vector<Ref<Quest>> Quests;
    float ScaleMultiplier = 1;

    // Saved

    std::string CurrentLocation;
    std::string CurrentRaid; ///< lags behind the clock while the party is inside a raid that has closed
    std::string CurrentChallengeDungeonId;
    DateTime CurrentChallengeDungeonExpires; ///< in local time
    int ChallengeResets = 0;                 ///< paid draws since the last daily one

    // The present scene

    Ref<CurrentGame::World> ThisWorld;
    Ref<Area> ThisArea;
    Ref<CurrentGame::BattleController> BattleController;
    Vec2 BattlefieldCenter;

    /// The raid closed with the party inside, and starts over once they leave.
    bool NeedResetRaidLevel = false;

    Event<> OnReadyForBattle;
    Event<WorldManager&, bool> OnBattleEnd; ///< whether it was won
    Event<WorldManager&, const std::string&> OnLocationChanged;
    Event<> OnCurrentRaidChanged;

    void Describe(Fields& fields) override;
    void Init() override;
    std::unique_ptr<PersistableData> GetPersistableData() override;
    void LoadFromPersistedData(const PersistableData* data, std::string_view json) override;

    // Locations and levels

    /// Of the current location when no id is given; Null before there is one.
    AreaType GetAreaType(std::string_view worldId = {}) const {
        return AreaTypeOf(worldId.empty() ? CurrentLocation : worldId);
    }
    int LevelsPerAreaThisWorld() const { return LevelsPerArea(GetAreaType()); }

    /// The world that CurrentLocation names. If it names none that is open, the main world becomes the location.
    CurrentGame::World& GetThisWorld();
    Area& GetThisArea(const CurrentGame::World& thisWorld) const;

    int GetLevelForWorld() const;
    void IncrementLevelForWorld();
    void DecrementLevelForWorld();
    void ResetAllDungeons(bool resetHighestBossBeat);
    void ResetAllRaids(bool resetHighestBossBeat, bool resetRank);

    /// The dungeon that the main world's level has opened; empty without dungeons.
    std::string GetAvailableDungeonId() const;

    // Raids and the challenge dungeon

    /// The raid that the clock says is open.
    static std::string GetCurrentRaid(int& expiresSeconds);
    static std::string GetCurrentRaid();

    void SetCurrentRaid();

    /// Puts CurrentRaid back to its first level, then moves on to the raid that is open now.
    void ResetCurrentRaidLevel();
    void ResetNonCurrentRaidsLevels(std::string currentRaid);
    void IncreaseRaidRank(CurrentGame::World& world);

    /// The id of today's challenge dungeon. Another is drawn when that has expired, or for `reset`.
    std::string GetCurrentChallengeDungeon(bool reset, bool resetChallengeResets);

    /// The seconds that will really pass until then, also on a night when the clocks change.
    double SecondsUntilChallengeDungeonExpires() const;

    // Setting the scene

    void CreateBattleController();

    /// Fades out, and 0.4 s later sets up the location's area and enemies. An empty location reloads the current one.
    /// The handle tells when that is done.
    RoutineHandle LoadArea(std::string location);

    /// Walks both parties in and raises OnReadyForBattle. The caller starts it, so that it can also stop it.
    Routine MoveToNextStage(bool newArea);

    void ActivateEnemies(bool pauseAttackTimers, bool positionEnemiesInStagingArea);
    void HealHeroesToProperAmount();
    void SpawnPortal(float delay);
    void DoAfterDelay(std::function<int()> func, float delay);

    // Encounters and unit building

    /// Replaces the enemy party with that of the current level.
    void SpawnEnemies();

    /// In the current area. Level 0 stands for the current level.
    bool IsBossLevel(int level) const;

    /// Each draws among the values that name a template; the others are variants to choose from. A list that names no
    /// template is logged, and gives null.
    static TemplateRace* GetTemplaceRace(std::vector<AttributeValue> raceAttributes);
    static TemplateClass* GetTemplaceClass(std::vector<AttributeValue> classAttributes);

    /// The best look within the stars, or any look for AnyStars. Also null when the drawn type has no look that fits.
    static TemplateGear* GetTemplaceGear(std::vector<AttributeValue> gearAttributes,
                                         const std::vector<AttributeValue>& allowedGearSubTypes, int stars);
    static constexpr int AnyStars = -1;

    /// The template of exactly this race, variant and class; null for none.
    static TemplateRaceClass* FindTemplateRaceClass(const TemplateRace& race, const TemplateClass& unitClass);

    /// Makes a hero or an enemy of a bare unit, before it is initialised. Call the class's OverrideValues first.
    void ApplyTemplates(bool isEnemy, Leveler& leveler, const TemplateRace& templateRace,
                        const TemplateClass& templateClass, const TemplateGear* templateGearArmor,
                        const TemplateGear* templateGearWeapons, const TemplateRaceClass* templateRaceClass,
                        const TemplateBoss* templateBoss, const CurrentGame::World* thisWorld,
                        const Area* thisArea) const;

    /// Tags an ability that deals damage with its unit's element, so that resistances apply to it.
    static void AddDamageTypeToAbility(const Leveler& parentLeveler, Unlockable& unlockable);

private:
    void initBattlefield();
    void initDungeons();
    void initChallengeDungeons();
    void initRaids();
    void addWorld(CurrentGame::World& world);

    void recordStageReached(int stage);
    static void resetWorld(CurrentGame::World& world, bool resetHighestBossBeat, bool resetRank);

    void initCurrentRaid();
    static void setRaidBaseLevels(CurrentGame::World& world);
    static void initCurrentChallengeDungeon(CurrentGame::World& world);
    void resumeChallengeDungeon();
    void resumeLocation();

    Routine loadArea(std::string location);
    void enterLocation(const std::string& location);
    void loadBackground();
    void replaceBackground(const Background& wanted);
    void placeHeroesInStagingArea();
    void destroyEnemyCorpses();
    float startHeroesWalking(float seconds);
    void scrollScenery(float seconds);
    void startEnemiesWalking(float seconds);
    Routine openPortal(float delay);
    Routine callLater(std::function<int()> func, float delay);

    std::vector<Ref<Leveler>> worldLevelers;
    Ref<Background> thisBackground;
    int thisIndex = 0;                        ///< stage moves since the backdrop was loaded
    ScreenUtility::AspectRatio aspectRatio{}; // as at the start
    RoutineHandle loading;
    bool loadingAwaitsPictures = false; // the loader waits, faded out, for a place's pictures to come
};

} // namespace Ravelnor::CurrentGame
