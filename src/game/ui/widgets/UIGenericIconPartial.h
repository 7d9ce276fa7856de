#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/tween/Tween.h"
#include "framework/gamesystems/stats/Attribute.h"
#include "framework/gamesystems/stats/StatCode.h"
#include "framework/ui/UIPartialView.h"
#include "game/Rules.h"
#include "game/ui/widgets/IconType.h"
#include "game/ui/widgets/SelectModeType.h"

namespace Ravelnor::Engine {
class Image;
class Label;
} // namespace Ravelnor::Engine

namespace Ravelnor::GameSystems {
class IAPProduct;
enum class InUseType;
} // namespace Ravelnor::GameSystems

namespace Ravelnor::CurrentGame {

class GameManager;
class TemplateBoss;

/// The square picture of a hero, guardian, upgrade or boost, quest, item, chest, store product or boss that every
/// list and detail shows: the picture on a tinted frame, a number in each upper corner (level and rank), a centre
/// mark, a row of stars and a badge. It pulses when what it shows levels up or changes its use, pops a star when a
/// hero evolves, and opens the detail of what it shows when tapped.
///
/// Only copies are used, never the template: whoever makes one sets Cloned, its view and its mode, binds it with a
/// Set operation and then calls Initialize and Refresh. It keeps references only and owns nothing that it shows.
class UIGenericIconPartial : public UI::UIPartialView, public PointerClickHandler {
public:
    static constexpr float PictureScale = 1.2f;
    static constexpr float PulseScale = 1.3f;
    static constexpr float PulseSeconds = 0.1f;
    static constexpr float StarPopSeconds = 0.5f;
    static constexpr float GoldStarScale = 1.2f;
    static constexpr Color GoldStar = Color{1, 186 / 255.0f, 0 / 255.0f};
    static constexpr Color GreyFrame = Color{110 / 255.0f, 110 / 255.0f, 110 / 255.0f};
    static constexpr Color OffenseFrame = Color{135 / 255.0f, 49 / 255.0f, 49 / 255.0f};
    static constexpr Color DefenseFrame = Color{61 / 255.0f, 70 / 255.0f, 133 / 255.0f};
    static constexpr Color EconomicFrame = Color{141 / 255.0f, 121 / 255.0f, 10 / 255.0f};
    /// An item's or chest's grade, by its star count from none to six, as the rim and glow show it. A late list is
    /// mostly of the top two grades, so those are a deep amber and a deep crimson rather than a bright orange and red.
    static constexpr Color GradeColors[] = {
        Color{150 / 255.0f, 134 / 255.0f, 112 / 255.0f}, Color{176 / 255.0f, 190 / 255.0f, 214 / 255.0f},
        Color{86 / 255.0f, 184 / 255.0f, 78 / 255.0f},   Color{62 / 255.0f, 146 / 255.0f, 232 / 255.0f},
        Color{168 / 255.0f, 92 / 255.0f, 232 / 255.0f},  Color{222 / 255.0f, 146 / 255.0f, 44 / 255.0f},
        Color{196 / 255.0f, 44 / 255.0f, 70 / 255.0f},
    };
    /// The glow is a hint of the rim's colour behind the picture, which keeps the picture the brightest thing.
    static constexpr float RarityGlowAlpha = 0.24f;
    static constexpr const char* StarsPrestigeLevelerName = "Stars Prestige Leveler";

    // The template's parts

    Ref<Image> Container;
    Ref<Image> StarsContainer;
    Ref<Image> Icon;
    Ref<Label> TxtUpperLeft;
    Ref<Label> TxtUpperRight;
    Ref<Label> TxtCenter;
    std::vector<Ref<Image>> Stars;
    Ref<Image> Badge;
    /// The rim and the glow behind the picture that tell the grade of an item or a chest by their colour; optional.
    Ref<Image> Rarity;
    Ref<Image> RarityGlow;
    /// The band under the upper numbers, shown while either of them is; optional.
    Ref<Image> NumbersBand;

    bool Clickable = false;
    bool HideUpperLeft = false;
    bool HideUpperRight = false;

    // Set by whoever makes it ready

    bool Cloned = false;
    CurrentGame::SelectModeType SelectModeType = SelectModeType::Null;
    bool IsFromGearScreen = false;
    bool Selected = false;

    // What it shows. Assigning one of these binds nothing; the Set operations do.

    Ref<GameSystems::Leveler> Leveler;
    Ref<GameSystems::Unlockable> Unlockable;
    Ref<GameSystems::Quest> Quest;
    Ref<GameSystems::IAPProduct> IapProduct;
    Ref<CurrentGame::TemplateBoss> TemplateBoss;

    float MinimumSecondsBeforeAnimateAction = 0.5f;

    void Describe(Fields& fields) override;

    IconType Kind() const { return iconType; }
    Color DefaultColorContainer() const { return defaultColorContainer; }

    /// Throws "Icon not cloned" for the template, here and in every Set operation and Refresh.
    void Initialize() override;
    void Refresh() override;

    void SetLeveler(GameSystems::Leveler& leveler);
    /// Ends exactly what SetLeveler subscribed. The kind stays.
    void RemoveLeveler();
    /// The mode given here only decides whether the unlockable's own leveler is watched; it is not kept.
    void SetUnlockable(GameSystems::Unlockable& unlockable, CurrentGame::SelectModeType selectModeType);
    void SetQuest(GameSystems::Quest& quest);
    void SetIapProduct(GameSystems::IAPProduct& product);
    void SetTemplateBoss(CurrentGame::TemplateBoss& templateBoss);
    void RemoveTemplateBoss();

    /// A pulse of the picture, at most one each half second, and only while its view is visible.
    void AnimateAction(float delay);

    /// Pops the newest star of a hero's evolution.
    void AnimateStar(float delay);

    void OnPointerClick(const PointerEvent& event) override;
    bool TakesClicks() const override { return Clickable; }

private:
    void refuseUnlessCloned() const;
    void setContainerColor(const AttributeList& attributes);
    void refreshQuest();
    void refreshUnlockable();
    void refreshIapProduct();
    void refreshTemplateBoss();
    void refreshLeveler();
    void refreshStars(int count);
    void refreshRarity(int stars);
    void hideAllStars();
    bool isSpecial() const;
    void subscribeToLeveler(bool subscribe);
    void openGearDetail();

    void onLevelerLevelUp(LevelerBase& sender, int oldLevel, int newLevel);
    void onUnlockableUseTypeChanged(GameSystems::Unlockable& unlockable, GameSystems::InUseType inUseType);
    void onQuestComplete(GameSystems::Quest& quest);
    void onRankOnlyModeChanged(GameManager& gameManager, bool rankOnlyMode);

    IconType iconType = IconType::Hero;
    std::int64_t lastAnimateActionChangedRefresh = 0;
    Color defaultColorContainer;
    /// The mode under which the bound leveler was subscribed, so that RemoveLeveler ends the same handlers.
    CurrentGame::SelectModeType subscribedMode = SelectModeType::Null;
    Tween pulse;
};

} // namespace Ravelnor::CurrentGame
