#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"

#include <memory>

namespace Ravelnor::Engine {
class Button;
class GridLayout;
class Label;
class RectTransform;
class ScrollView;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

class GameManager;
class Party;
class UIGenericIconPartial;

/// The item detail: one item enlarged, with its name, how many are held, whether it is unique or lore, its description
/// and every bonus it gives or would give when worn, and a button that equips or takes it off (at most five are worn
/// at a time) or, opened from a chosen slot of the loadout selection, takes it out of that choice.
///
/// It has no icon of its own: it borrows the one that was tapped, or the hub's icon of that item, and gives it back
/// from its close button only. Any other way of hiding leaves the icon here until the gear screen places it again.
class UIGearInfoView : public UI::UIView {
public:
    static constexpr float IconScale = 1.25f;

    // The scene's parts
    Ref<RectTransform> Container;
    Ref<Button> BtnClose;
    Ref<ScrollView> ScrollContainer;
    Ref<GridLayout> ScrollContent;
    Ref<RectTransform> StatsContainer;
    Ref<Label> TxtStats;
    Ref<RectTransform> IconContainer;
    Ref<Label> TxtName, TxtCount, TxtUnique, TxtDescription;
    Ref<Label> TxtIsEquipable; ///< shown for an item that can never be worn
    Ref<Button> BtnEquip;
    Ref<Label> BtnEquipText;
    Ref<Label> TxtDescriptionEquip; ///< the scene's words; never written here

    // Handed over by the hub before Initialize
    const std::vector<Ref<Leveler>>* Gear = nullptr;
    Ref<Party> HeroesActive;
    std::shared_ptr<std::vector<Ref<Leveler>>> GlobalLevelersForStats;

    /// Set by the tap that opens it: the icon was listed by the gear screen, so the item can be worn from here.
    bool IsFromGearScreen = false;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    /// The icon now borrowed; the last one stays named here after it was given back.
    Ref<UIGenericIconPartial> GearIcon() const { return gearIcon; }
    bool IsIconSelected() const { return isIconSelected; }

    void Initialize() override;
    /// In front of the screen that opened it.
    void Show() override;
    void Hide(float hideDelay) override;
    void Refresh() override;

    /// Borrows the icon into the detail's holder, enlarged and no longer tappable.
    void SetGearIcon(UIGenericIconPartial& icon, bool iconSelected);

    void ClickBtnClose();
    void ClickBtnEquip();

private:
    void layOut();
    /// Gives the words the height they need from that distance below the box's top; where they end.
    static float placeBelow(Label& words, float top);
    void writeCountAndMark(const Leveler& item);
    std::string unlockedBonusLines(Leveler& item) const;
    std::string attributeBonusLines(Leveler& item) const;
    std::string refreshEquipPart(Leveler& item);
    std::string equipBonusLines(Leveler& item, const std::vector<Ref<Unlockable>>& equipUnlockables) const;
    int countEquipped() const;
    void countOnlyEquippedItems();
    void giveIconBack();
    void onRankOnlyModeChanged(GameManager& gameManager, bool rankOnlyMode);
    void onLevelerLevelUp(LevelerBase& leveler, int oldLevel, int newLevel);
    void onLevelerIsActive(LevelerBase& leveler);

    Ref<UIGenericIconPartial> gearIcon;
    Ref<SceneObject> originalParent;
    Vec2 originalScale{1, 1};
    bool originalClickable = false;
    bool isIconSelected = false;
};

} // namespace Ravelnor::CurrentGame
