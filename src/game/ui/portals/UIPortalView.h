#pragma once

#include <optional>

#include "framework/ui/UIView.h"
#include "game/Rules.h"
#include "game/director/records/TipsShown.h"
#include "game/director/screens/PortalInfoBattleViewType.h"
#include "game/world/AreaType.h"

namespace Ravelnor::Engine {
class Button;
class Image;
class Label;
class RectTransform;
} // namespace Ravelnor::Engine

namespace Ravelnor::Utilities {
class Timer;
}

namespace Ravelnor::CurrentGame {

class World;

/// The portal hub, main view 4: one list of cards, one a portal. The two reset portals, three dungeons, the raid of
/// the day and the daily challenge dungeon, each hidden, shown as a dim teaser, locked, usable or, while the party is
/// inside that area, turned into its exit; the button to the essence upgrades; the portal coins with their recharge;
/// and the line that the Portal Keeper speaks, which the screens opened from here borrow while they are open.
///
/// It draws what the director and the world manager hold and changes nothing while it draws: the buttons hand the
/// resets to the reset preview, the areas to the screen before a battle, and the exits to the director. Its source
/// files are in portal/: the cards, the buttons, and the set-up with its timers.
class UIPortalView : public UI::UIView {
public:
    static constexpr float DimmedAlpha = 0.5f;
    static constexpr float KeeperClearance = 4; ///< units kept between the keeper on a phone and the rage bar below
    static constexpr int RenewalStage = 50;
    static constexpr int DungeonStages[] = {125, 300, 600};
    static constexpr int RaidStage = 500;
    static constexpr int RaidTeaserAhead = 100; ///< the raid shows as a teaser this many stages before it opens
    static constexpr int ChallengeStage = 225;
    static constexpr int ChallengeTeaserAhead = 75;
    static constexpr int TrueDeathStage = 1000;
    static constexpr int TrueDeathTeaserAhead = 100;
    static constexpr int RaidStarCount = 6;

    static constexpr std::string_view Greeting =
        "Ah yes, you wish to use my portals do you? Interesting. Well I hope you have some coin!";
    static constexpr std::string_view GoAway =
        "What are you doing here? I, the great and powerful Portal Keeper am quite busy! Go away!";

    // Handed in by the hub before Initialize
    const std::vector<Ref<Stat>>* Currencies = nullptr;
    const std::vector<Ref<Stat>>* GameStats = nullptr;
    const std::vector<Ref<Leveler>>* Gear = nullptr;
    Ref<Utilities::Timer> TimerPortalCoinRecharge;
    Ref<Utilities::Timer> TimerPortalTrueDeathRecharge;
    Ref<Utilities::Timer> TimerPortalRenewalRecharge;
    Ref<Utilities::Timer> TimerRaidExpires;
    Ref<Utilities::Timer> TimerChallengeDungeonExpires;

    /// What the keeper says when the hub opens from stage 50 on; the screens opened from it put it back when they
    /// close.
    std::string DefaultDescription{Greeting};

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    void Show() override;
    void Hide(float hideDelay) override;
    void Refresh() override;
    void Initialize() override;

    /// The keeper's line. Nothing else changes; the scale is never asked for.
    void SetDescription(const std::string& text, bool scale);
    /// The keeper's line as it stands where he is shown.
    Ref<Label> TxtDescription() const;
    Ref<RectTransform> Container() const { return container; }
    Ref<RectTransform> ScrollContainer() const { return scrollContainer; }
    /// Where the tutorial hand points for the essence upgrades: the button's middle, in screen pixels.
    Vec2 GetEssenceUpgradesButtonLocation() const;

    /// The badge that a portal badge's id lights, or none for another id.
    Ref<Image> BadgeFor(std::string_view id) const;
    void HideBadges();

    // The buttons
    void ClickBtnAddPortalCoins();
    void ClickBtnRenewal();
    void ClickBtnTrueDeath();
    void ClickBtnDungeon(int dungeonIndex);
    void ClickBtnRaid();
    void ClickBtnChallengeDungeon();
    void ClickBtnEssenceUpgrades();

    /// What the keeper says when a reset portal is chosen, after that many uses of it; `pick` chooses among the lines
    /// for a well-used portal.
    static std::string_view KeeperLine(bool trueDeath, double uses, int pick);

    int RandomNumberForText() const { return randomNumberForText; }
    int RandomNumberForPortalText() const { return randomNumberForPortalText; }

    /// The authored names of an area card's parts.
    struct CardFieldNames {
        std::string_view Btn, Name, Desc, Theme, Level, Items, Quests, Amount, Currency, Expires;
    };

private:
    /// A dungeon's, the raid's or the challenge's card.
    struct AreaCard {
        Ref<Button> Btn;
        Ref<Label> Name, Desc, Theme, Level, Items, Quests, Amount, Expires;
        Ref<Image> Currency;

        void Describe(Fields& fields, const CardFieldNames& names);
        void SetAlpha(float alpha, bool alsoTheme) const;
        void HideCost() const;
    };

    // Cards
    void refreshCoins();
    void refreshRenewal();
    void refreshDungeon(const std::string& dungeonId, bool showButtonAlways, int minStage, const AreaCard& card);
    void refreshRaid();
    void refreshChallenge();
    void refreshTrueDeath();
    void writeCoinRecharge(const Utilities::Timer& timer);
    World* worldIn(const std::vector<Ref<World>>& worlds, const std::string& id) const;
    int countItems(const World& world) const;
    static int getRaidStarCount(const World& raid);
    std::string_view exitLine(std::string_view first, std::string_view second, std::string_view other) const;

    // Timers and events
    void onCoinTick(Utilities::Timer& timer);
    void onRaidTick(Utilities::Timer& timer);
    void onChallengeTick(Utilities::Timer& timer);
    void onTrueDeathTick(Utilities::Timer& timer);
    void onRenewalTick(Utilities::Timer& timer);
    void onExpired(Utilities::Timer& timer);
    void refreshOnEvent();
    void placeKeeper();
    void drawLineNumbers();

    // Buttons
    void chooseResetPortal(const Ref<Button>& button, bool trueDeath);
    void openAreaScreen(const std::string& worldId, PortalInfoBattleViewType type, ShowTipType tip);
    void leaveArea();

    Ref<RectTransform> container;
    Ref<RectTransform> scrollContainer;
    Ref<RectTransform> scrollContent;
    Ref<Button> btnAddPortalCoins;
    Ref<Button> btnRenewal;
    Ref<Label> txtBtnRenewalName, txtBtnRenewalDesc;
    Ref<Label> txtPortalCoins, txtPortalCoinsRefresh;
    AreaCard dungeons[3];
    AreaCard challenge;
    AreaCard raid;
    std::vector<Ref<Image>> stars;
    Ref<Image> starsContainer;
    Ref<Label> txtBtnRaidHidden;
    Ref<Button> btnTrueDeath;
    Ref<Label> txtBtnTrueDeathName, txtBtnTrueDeathDesc, txtBtnTrueDeathHidden;
    Ref<Button> btnEssenceUpgrades;
    Ref<Image> iconPortalCoin;
    Ref<Label> txtDescription;
    /// The keeper stands above the frame on a phone, and beside the panel in landscape, with a line of his own.
    Ref<RectTransform> keeper, keeperBeside;
    /// Where the keeper stands on a phone as authored, before he is lifted clear of the rage bar.
    std::optional<Vec2> keeperAuthored;
    Ref<Label> txtDescriptionBeside;
    Ref<Image> badgePortal, badgePortalDungeon, badgePortalDungeon2, badgePortalDungeon3, badgePortalRaid,
        badgePortalTrueDeath, badgePortalDungeonChallenge;

    Ref<Stat> portalCoins;
    Ref<Stat> highestStageReached;
    Ref<Stat> highestStageReachedAllTime;
    Ref<Stat> totalTrueDeaths;
    int randomNumberForText = 1;
    int randomNumberForPortalText = 0;
    bool needsHideBadges = false;
    bool lineNumbersDrawn = false;
    AreaType areaType = AreaType::Stage;
};

} // namespace Ravelnor::CurrentGame
