#pragma once

#include "engine/core/Color.h"
#include "framework/ui/UIView.h"
#include "game/Rules.h"
#include "game/ui/screens/ChestViewType.h"
#include "game/ui/screens/chests/ChestDraws.h"

namespace Ravelnor::Engine {
class Button;
class GridLayout;
class Image;
class Label;
} // namespace Ravelnor::Engine

namespace Ravelnor::Utilities {
class Timer;
}

namespace Ravelnor::CurrentGame {

class UIGenericIconPartial;

/// The loot chests: a list of the seven chests that battles drop, the daily chest and the three premium chests, and a
/// page on which one chest is opened one item a press. Each press draws a currency or a gear item, shows it coming out
/// of the chest and grants it; the last item of a chest takes that chest off the count.
///
/// A draw runs on the hub, so that it finishes and grants also when the player closes the screen meanwhile, and it
/// belongs to the chest that it began with whatever the screen shows by then. A chest left half open keeps its items
/// left in its saved statistics and goes on where it stopped.
///
/// The hub hands it the director's daily chest timer, the currencies, the chest icons, the chests and the gear.
class UIModalChestView : public UI::UIView {
public:
    static constexpr float DimmedAlpha = 0.5f;
    static constexpr float ItemsLeftPulse = 1.3f;
    static constexpr float ItemsLeftPulseSeconds = 0.3f;
    static constexpr float BigChestCentreScale = 1.4f;
    static constexpr float FirstIconScale = 0.80f;
    static constexpr float IconScaleStep = 0.03f;

    // Handed in by the hub before Initialize
    Ref<Utilities::Timer> TimerDailyChest;
    const std::vector<Ref<Stat>>* Currencies = nullptr;
    std::vector<Ref<UIGenericIconPartial>> IconsChests;
    const std::vector<Ref<Leveler>>* Chests = nullptr;
    const std::vector<Ref<Leveler>>* Gear = nullptr;

    CurrentGame::ChestViewType ChestViewType = ChestViewType::Main;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    void Initialize() override;
    void Refresh() override;
    /// With nothing left to open, the chest badge goes.
    void Hide(float hideDelay) override;

    /// Opens the chest on the opening page; nothing for a kind the player holds none of.
    void SwitchToOpenMode(Leveler& chest);

    void ClickBtnClose();
    void ClickBtnOpen();
    void ClickBtnDailyChest();
    /// 1 to 3: a premium chest, opened when held, else offered for gems.
    void ClickBtnPremium(int index);

    const Ref<Leveler>& CurrentChest() const { return currentChest; }
    bool IsSpawningItem() const { return isSpawningItem; }
    /// The pools the last item draw chose from.
    const ChestItemPools& ItemPools() const { return itemPools; }

private:
    /// The widgets of one premium chest.
    struct PremiumWidgets {
        Ref<Image> Container;
        Ref<Image> IconCurrency;
        Ref<Image> IconChest;
        Ref<Label> TxtAmount;
        Ref<Label> TxtCount;
        Ref<Button> BtnInfo;
        Ref<Label> BtnTxtInfo;
    };

    void refreshMain();
    void refreshOpen();
    void refreshPremiumContainer(const Leveler& chest, const PremiumWidgets& widgets);
    void refreshChestIcon(UIGenericIconPartial& chestIcon, int index);
    void writeItemsLeft(const Stat& itemsLeft, float pulse, float seconds);
    Leveler* chest(std::string_view id) const;
    void refreshTimerDailyChestExpires(Utilities::Timer& timer);
    void handlerTimerDailyChestEvents(Utilities::Timer& timer);
    void onChestCountChanged(LevelerBase& chest, int oldCount, int newCount);

    // The draw of one item
    Routine spawnItem(Ref<Leveler> chest);
    float moveChestDown();
    void hideReward();
    void showCurrency(const ChestReward& reward);
    float showItem(const ChestReward& reward);
    void showStars(int count, bool unique);
    void grant(Leveler& chest, Stat& itemsLeft, const ChestReward& reward);
    void writeCaptions(const Stat& itemsLeft);
    void flyOutOfChest(Image& picture);

    Ref<Label> txtHeader;
    Ref<Button> btnClose;
    Ref<Button> btnOpen;
    Ref<Label> txtBtnOpenText;
    Ref<Image> containerChestsMain;
    Ref<Image> containerChests;
    Ref<GridLayout> slotsContainer;
    Ref<Button> btnDailyChest;
    Ref<Label> txtBtnDailyChestText;
    Ref<Label> txtBtnDailyChestTimeLeft;
    Ref<Image> badge;
    PremiumWidgets premium[3];
    Ref<Image> containerChestOpen;
    Ref<Image> descContainer;
    Ref<Label> txtContainerDesc;
    Ref<Image> iconItem;
    Ref<Image> starsContainer;
    std::vector<Ref<Image>> stars;
    Ref<Image> iconBigChest;
    Ref<Label> txtItemsLeft;
    Ref<Label> txtDesc;

    ChestItemPools itemPools;
    Ref<Leveler> currentChest;
    Vec2 defaultPositionIconBigChest;
    Vec2 positionItemLand;
    Vec2 defaultStarsContainerScale;
    Vec2 defaultStarsScale;
    Vec2 defaultItemsLeftScale;
    Color defaultStarColor;
    bool chestMovedDown = false;
    bool isSpawningItem = false;
};

} // namespace Ravelnor::CurrentGame
