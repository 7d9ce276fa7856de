#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"
#include "game/director/records/SavedLoadout.h"
#include "game/director/screens/PortalInfoBattleViewType.h"
#include "game/ui/heroes/LoadoutReceiver.h"
#include "game/world/AreaLevelBosses.h"
#include "game/world/AreaType.h"

namespace Ravelnor::Engine {
class Button;
class Image;
class Label;
class RectTransform;
class Sprite;
} // namespace Ravelnor::Engine

namespace Ravelnor::Utilities {
class Timer;
}

namespace Ravelnor::CurrentGame {

class Party;
class UIGenericIconPartial;
class World;

/// The screen before a battle in a dungeon, the current raid or the daily challenge dungeon, over the portal hub: the
/// area's name, rules, level or rank with its stars, the special items found there, the entry price in portal coins,
/// when the raid ends or the challenge renews, the five heroes and up to five items the player takes in, each hero on
/// the place of its battle slot, and in the challenge the enemies of the level about to be fought. The Portal Keeper
/// speaks about the area while it is open.
///
/// Every area remembers the set-up last taken into it, which the screen offers again. Battle pays and sends the party
/// through the portal; a routine then swaps the stage party for the area's and ranks it. In the challenge, gems buy a
/// different dungeon after a lost attempt or once the day's levels are done.
///
/// Its source files are in battle/: what it shows, the loadout panels, the area loadouts, and the way in.
/// The pictures of every foe of the challenge world with that id; none for another world.
std::vector<const Engine::Sprite*> ChallengeEnemyPictures(const std::string& worldId);

class UIPortalInfoBattleView : public UI::UIView, public LoadoutReceiver {
public:
    static constexpr float DimmedAlpha = 0.5f;
    static constexpr int HeroesInParty = 5;
    static constexpr int MostItems = 5;
    static constexpr int StarCount = 6;

    // Handed in by the hub before Initialize
    const std::vector<Ref<Leveler>>* Heroes = nullptr;
    Ref<Party> HeroesActive;
    const std::vector<Ref<Leveler>>* Guardians = nullptr; ///< for completeness; not read
    Ref<Party> GuardiansActive;
    const std::vector<Ref<Leveler>>* Gear = nullptr;
    const std::vector<Ref<Stat>>* Currencies = nullptr;
    const std::vector<Ref<Stat>>* GameStats = nullptr; ///< for completeness; not read
    Ref<Utilities::Timer> TimerRaidExpires;
    Ref<Utilities::Timer> TimerChallengeDungeonExpires;

    // Set by whoever opens it
    std::string WorldId;
    CurrentGame::PortalInfoBattleViewType PortalInfoBattleViewType = PortalInfoBattleViewType::Dungeon;
    /// Pulse the level and the stars at the next refresh of a challenge that is still being played.
    bool ScaleLevelText = false;

    /// What the Portal Keeper says about the area.
    std::string PortalKeeperDefaultDescription;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    void Initialize() override;
    void Refresh() override;
    /// Forgets the choice, and gives the shared icons back to the hub.
    void Hide(float hideDelay) override;

    // The buttons
    void ClickBtnClose();
    void ClickBtnChooseHeroes();
    void ClickBtnChooseItems();
    void ClickBtnChange();
    void ClickBtnResetChallenges();
    void ClickBtnBattle();
    /// What follows Battle once the passage has begun, for an area loadout however it was chosen: the stage party is
    /// kept as "staging" with its shards handed back, and the loadout's heroes take their places at the area's ranks.
    /// The challenge lends the rank of the level given.
    void SwapPartyOnTheWay(SavedLoadout areaLoadout, AreaType type, int challengeLevel);

    // The choice
    /// The selection's hand-back: heroes for its hero mode, items for any other. The list is copied.
    void SetLevelersSelected(const std::vector<Ref<Leveler>>& levelersSelected, SelectModeType selectModeType) override;
    /// Empties the choice and hides its icons; the enemy icons stay.
    void ClearLevelersSelected();
    const std::vector<Ref<Leveler>>& LevelersSelectedHeroes() const { return levelersSelectedHeroesHeroes; }
    const std::vector<Ref<Leveler>>& LevelersSelectedItems() const { return levelersSelectedHeroesItems; }

    // Area loadouts
    /// The area's loadout built from the choice and stored with the director; none unless five heroes are chosen.
    std::optional<SavedLoadout> createSavedLoadout();
    /// The loadout to offer for an area: its own, the one kept with the other guardian, or an earlier challenge's.
    static std::optional<SavedLoadout> getSavedLoadout(AreaType areaType, const std::string& worldId,
                                                       const Party* guardiansActive);
    /// One entry for each hero, on the first of its preferred slots that is still free.
    static void addHeroInfo(SavedLoadout& savedLoadout, const std::vector<Ref<Leveler>>& levelers,
                            std::vector<int>& battleSlots, const std::vector<int>& bestBattleSlots);
    /// The stage party as it stands, with its ranks, slots and every equipped item.
    static SavedLoadout stagingLoadout(const Party& heroesActive, const std::vector<Ref<Leveler>>& gear);

    /// 500 gems, and 500 more for every change bought since the challenge last renewed itself.
    static double getCostToReset();
    /// What Battle costs now: nothing for a challenge level that was lost before.
    double CostToEnter() const { return costToEnter; }
    AreaType CurrentAreaType() const { return areaType; }

    const std::vector<Ref<UIGenericIconPartial>>& IconsHeroes() const { return iconsHeroes; }
    const std::vector<Ref<UIGenericIconPartial>>& IconsItems() const { return iconsItems; }
    const std::vector<Ref<UIGenericIconPartial>>& ClonedSlotIconsEnemyHeroes() const {
        return clonedSlotIconsEnemyHeroes;
    }
    const std::vector<Ref<UIGenericIconPartial>>& ClonedSlotIconsEnemyItems() const {
        return clonedSlotIconsEnemyItems;
    }

    Ref<RectTransform> Container() const { return container; }
    Ref<RectTransform> DescContainer() const { return descContainer; }

private:
    /// What a press of Battle settles, and what the routine then works from even if the screen has moved on.
    struct Entry {
        SavedLoadout Loadout;
        AreaType Type = AreaType::Null;
        int ChallengeLevel = 0;
    };

    // What it shows, in battle/Refresh.cpp
    void refreshDungeon();
    void refreshRaid();
    void refreshChallenge();
    void refreshBattleButton();
    void offerSavedLoadout();
    void handKeeperLine();
    void showParts(bool levelShown, bool starsShown, bool enemiesShown, bool expiresShown);
    World* findWorld(const std::vector<Ref<World>>& worlds) const;
    int countItems(const std::vector<Ref<Leveler>>& gear) const;
    static int getRaidStarCount(const World& raid);
    void lightStars(int count);
    bool isChallengeFinished() const;
    bool hasLostChallengeAttempt() const;

    // Events, in battle/Lifecycle.cpp
    void handleStatChangeEvents(Stat& stat, double oldValue, double newValue);
    void refreshRaidExpires(Utilities::Timer& timer);
    void handleRaidTimerEvents(Utilities::Timer& timer);
    void refreshChallengeDungeonExpires(Utilities::Timer& timer);
    void handleChallengeDungeonEvents(Utilities::Timer& timer);
    bool mayRefreshOnEvent() const;
    void returnIcons(const std::vector<Ref<UIGenericIconPartial>>& icons);

    // The loadout panels, in battle/Panels.cpp
    struct Panel {
        Ref<Label> Name;
        Ref<Label> Score;
        Ref<Image> Portrait;
        std::vector<Ref<Image>> HeroSlots;
        std::vector<Ref<Image>> ItemSlots;
    };
    void refreshPlayerPanel(const std::optional<SavedLoadout>& savedLoadout);
    void refreshEnemyPanel();
    bool enemyFacesAreIn();
    Routine refreshOnceEnemyFacesAreIn();
    static constexpr double PicturesPollSeconds = 0.1;
    bool awaitingEnemyFaces = false;
    std::vector<Ref<Leveler>> challengeEnemyItems(int level) const;
    AreaLevelBosses challengeBossEntry(int level) const;
    std::vector<Ref<UIGenericIconPartial>>& SetPlainClonedIconsForEnemies(std::vector<Ref<UIGenericIconPartial>>& icons,
                                                                          const std::vector<Ref<Leveler>>* levelers,
                                                                          const AreaLevelBosses& areaLevelBosses);
    UIGenericIconPartial& showEnemyIcon(std::vector<Ref<UIGenericIconPartial>>& icons, std::size_t index);
    void placeHeroIcons(const std::vector<Ref<UIGenericIconPartial>>& icons, const Panel& panel,
                        const SavedLoadout* savedLoadout);
    void placeItemIcons(const std::vector<Ref<UIGenericIconPartial>>& icons, const Panel& panel);
    static void placeIcon(UIGenericIconPartial& icon, const Ref<Image>& slot);
    void hidePlacedIcons(const std::vector<Ref<UIGenericIconPartial>>& icons);
    /// Whether a shared icon is on one of the player's slots, rather than with the selection or the hub.
    bool isPlacedHere(const UIGenericIconPartial& icon) const;
    void openSelection(const Ref<Button>& button, std::vector<Ref<Leveler>> levelers,
                       const std::vector<Ref<Leveler>>& selected, SelectModeType mode, bool sortByGuardian);

    // The way in, in battle/Entry.cpp
    void resetChallengeDungeon();
    Routine battle(Entry entry);
    void swapParty(const Entry& entry);
    void equipLoadoutItems(const SavedLoadout& loadout);
    void buyRanksWithShards();
    void setChallengeRanks(int challengeLevel);

    // The scene's parts
    Ref<RectTransform> container, descContainer;
    Ref<Button> btnClose;
    Ref<Button> btnBattle;
    Ref<Label> txtBtnBattle, txtBtnBattleAmount;
    Ref<Image> iconBtnBattleCurrency;
    Ref<Button> btnChooseHeroes, btnChooseItems;
    Ref<Button> btnChangeDifficulty;
    Ref<Label> txtBtnChangeDifficultyAmount, txtBtnChangeDifficultyText;
    Ref<Image> iconBtnChangeDifficultCurrency;
    Ref<Button> btnResetChallenges;
    Ref<Label> txtBtnResetChallengesAmount;
    Ref<Image> iconBtnResetChallengesCurrency;
    Ref<Label> txtName, txtDescription, txtVs;
    Ref<RectTransform> containerLevelRank;
    Ref<Label> txtLevel, txtItemsFound, txtExpires;
    std::vector<Ref<Image>> stars;
    Ref<Image> starsContainer;
    Ref<RectTransform> containerTimerLocation;
    Panel playerPanel;
    Ref<RectTransform> containerLoadoutEnemies;
    Panel enemyPanel;
    Ref<RectTransform> containerReward;
    Ref<UIGenericIconPartial> genericIcon;

    // State
    AreaType areaType = AreaType::Null;
    Ref<World> world;
    double costToEnter = 0;
    Ref<Stat> portalCoins;
    std::vector<Ref<Leveler>> levelersSelectedHeroesHeroes;
    std::vector<Ref<Leveler>> levelersSelectedHeroesItems;
    std::vector<Ref<UIGenericIconPartial>> iconsHeroes, iconsItems;
    std::vector<Ref<UIGenericIconPartial>> clonedSlotIconsEnemyHeroes, clonedSlotIconsEnemyItems;
    Vec2 defaultPositionTxtLevel, defaultPositionStarsContainer, defaultPositionTimer;
};

} // namespace Ravelnor::CurrentGame
