#pragma once

#include "engine/core/Vec2.h"
#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::Engine {
class Button;
class Image;
class Label;
class RectTransform;
} // namespace Ravelnor::Engine

namespace Ravelnor::GameSystems {
class QuestLevel;
}

namespace Ravelnor::CurrentGame {

class UIGenericIconPartial;

/// One quest, over the main views: its icon enlarged, its name, description and progress, the reward of its first
/// level, and a button that claims it once it is complete.
///
/// A tapped quest icon, in the quest list or on the hero detail, is lent to it: the overlay shows that very icon and
/// gives it back only from its close button. After a claim the screen the icon came from places it again, or leaves
/// it out when it no longer lists it. A reward is dropped on the battlefield (gems or the item) or makes its leveler
/// available; the quest only records the claim.
class UIQuestInfoView : public UI::UIView {
public:
    static constexpr float BorrowedIconScale = 1.25f;
    static constexpr float RewardIconScale = 0.85f;
    static constexpr float DimmedAlpha = 0.5f;

    // Handed in by the hub before Initialize
    const std::vector<Ref<Stat>>* Currencies = nullptr;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    /// Makes the overlay's own icon for rewards.
    void Initialize() override;
    void Refresh() override;
    /// The claim button goes dead, and the screens that list the quests place their icons again.
    void Hide(float hideDelay) override;

    /// Borrows the tapped icon; the caller then shows the overlay.
    void SetQuestIcon(UIGenericIconPartial& questIcon);

    void ClickBtnClaim();
    void ClickBtnClose();

    /// The badge of a quest is known by its hero and its own id, or by its id alone when it belongs to the game.
    static std::string BadgeId(const Quest& quest);

    Ref<UIGenericIconPartial> QuestIcon() const { return questIcon; }
    Ref<UIGenericIconPartial> RewardIcon() const { return rewardIcon; }
    Ref<RectTransform> Container() const { return container; }
    Ref<RectTransform> ScrollContainer() const { return scrollContainer; }
    Ref<Button> BtnClaim() const { return btnClaim; }

private:
    void watch(Quest& quest);
    void showReward(const QuestLevel& level);
    void showClaimButton(const Quest& quest);
    void payReward(const QuestLevel& level);
    void onWatchedQuestChanged();

    Ref<RectTransform> container;
    Ref<Button> btnClose;
    Ref<RectTransform> scrollContainer, scrollContent, infoContainer;
    Ref<Label> txtDescription, txtRewardName;
    Ref<Image> iconCurrency;
    Ref<Label> txtAmount;
    Ref<Button> btnClaim;
    Ref<Label> btnClaimText;
    Ref<RectTransform> iconContainer, iconContainerReward;
    Ref<Label> txtName, txtProgress;

    Ref<UIGenericIconPartial> questIcon;
    Ref<UIGenericIconPartial> rewardIcon;
    Ref<SceneObject> originalParent;
    Vec2 originalScale{1, 1};
    bool originalClickable = false;
};

} // namespace Ravelnor::CurrentGame
