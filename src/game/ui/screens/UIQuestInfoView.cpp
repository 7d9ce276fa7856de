/*
 * Shows one quest around an icon borrowed from another screen and pays the reward of its first
 * level when it is claimed. SetQuestIcon notes the icon's parent, scale and clickability before
 * moving it in, and the close button puts them back; after a claim, the screens that Hide
 * refreshes take care of the icon instead. Refresh draws from the quest behind the borrowed icon,
 * and events of that quest call it again while the overlay is visible. The reward sits on a second
 * icon, cloned in Initialize, which therefore has to run before the first Refresh.
 */
#include "game/ui/screens/UIQuestInfoView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/gamesystems/quests/QuestLevel.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "framework/utilities/NumberText.h"
#include "game/battle/BattleController.h"
#include "game/director/screens/BadgeIds.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/heroes/UIHeroInfoView.h"
#include "game/ui/screens/UIGearInfoView.h"
#include "game/ui/screens/UIQuestView.h"
#include "game/ui/shell/BadgeItem.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {

using WidgetParts::HasIdPrefix;
using WidgetParts::SetShown;

namespace {

constexpr std::string_view CompleteCaption = "Complete!";

/// The rewards whose detail a tap on their icon opens: heroes, items and guardians.
bool opensDetail(const Leveler& reward) {
    // Items and guardians share the first letter of their ids, so their prefixes need a second one
    // to stay apart from other ids in "g".
    return HasIdPrefix(reward.Id, "h") || HasIdPrefix(reward.Id, "ge") || HasIdPrefix(reward.Id, "gu");
}

bool isShowing(const Ref<UI::UIView>& view) {
    return view && view->IsVisible();
}

// The parent changes first, because position and scale are local and count from the new holder.
void placeIn(SceneObject& object, SceneObject& holder, float scale) {
    object.SetParent(&holder, Keep::LocalPlacement);
    object.SetLocalPosition({0, 0});
    object.SetLocalScale({scale, scale});
}

} // namespace

void UIQuestInfoView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields.Required("container", container).Required("btnClose", btnClose);
    fields.Required("scrollContainer", scrollContainer).Required("scrollContent", scrollContent);
    fields.Required("infoContainer", infoContainer).Required("txtDescription", txtDescription);
    fields.Required("txtRewardName", txtRewardName).Required("iconCurrency", iconCurrency);
    fields.Required("txtAmount", txtAmount).Required("btnClaim", btnClaim).Required("btnClaimText", btnClaimText);
    fields.Required("iconContainer", iconContainer).Required("iconContainerReward", iconContainerReward);
    fields.Required("txtName", txtName).Required("txtProgress", txtProgress);
}

void UIQuestInfoView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("ClickBtnClaim", *this, &UIQuestInfoView::ClickBtnClaim);
    actions("ClickBtnClose", *this, &UIQuestInfoView::ClickBtnClose);
}

std::string UIQuestInfoView::BadgeId(const Quest& quest) {
    return BadgeIds::ForQuest(quest);
}

void UIQuestInfoView::Initialize() {
    const SceneObject& iconTemplate = *ConstantsManager::Instance()->DefaultUIGenericIconPartialForCloning;
    UIGenericIconPartial& icon = MonoFactoryManager::Instance()->Clone(
        Require(iconTemplate.Get<UIGenericIconPartial>()), &iconContainerReward->Owner(), true, false, "");
    icon.Cloned = true;
    icon.View = *this;
    // Once only: the icon takes its frame's colour as its own, and an item shown before may have left it greyed.
    icon.Initialize();
    rewardIcon = icon;
    UIView::Initialize();
}

// Borrowing the icon

void UIQuestInfoView::SetQuestIcon(UIGenericIconPartial& icon) {
    // An icon lent before and claimed may still lie here, unplaced by the list it came from: it waits with the others.
    if (questIcon && questIcon.Get() != &icon && questIcon->Owner().Parent() == &iconContainer->Owner())
        questIcon->Owner().SetParent(&UIManager::Instance()->Unplaced()->Owner(), Keep::LocalPlacement);

    // These three are read before the icon is changed below; read later, they would hold the
    // overlay's own placement, and closing would put the icon back in the wrong place and size.
    originalParent = icon.Owner().Parent();
    originalScale = icon.Owner().LocalScale();
    originalClickable = icon.Clickable;
    questIcon = icon;
    icon.Clickable = false;
    if (icon.Quest)
        watch(*icon.Quest);
    placeIn(icon.Owner(), iconContainer->Owner(), BorrowedIconScale);
    icon.View = *this;
}

void UIQuestInfoView::watch(Quest& quest) {
    // One handler an event, however often the quest is shown; they stay, and only refresh while the overlay shows.
    const auto once = [this](auto& event) {
        event.Remove(*this, &UIQuestInfoView::onWatchedQuestChanged);
        event.Add(*this, &UIQuestInfoView::onWatchedQuestChanged);
    };
    once(quest.OnQuestComplete);
    if (quest.QuestLevels.empty())
        return;
    QuestLevel& first = *quest.QuestLevels.front();
    // The first level decides what is watched. If it requires a stat amount, say 50, changes of
    // that stat in both directions are followed and the levelers are left alone. Otherwise the
    // quest is taken to progress by levelers becoming active, and those tracked by all its levels
    // are followed, with empty entries skipped.
    if (first.RequiredStatAmount != 0) {
        once(first.OnQuestLevelRequiredStatIncreased);
        once(first.OnQuestLevelRequiredStatDecreased);
        return;
    }
    for (const Ref<QuestLevel>& level : quest.QuestLevels)
        for (const Ref<Leveler>& tracked : level->TrackingLevelers)
            if (tracked)
                once(tracked->OnIsActive);
}

void UIQuestInfoView::onWatchedQuestChanged() {
    // Handlers of quests shown earlier stay attached, so this may run for a quest other than the
    // one on display. That does no harm to the picture, since Refresh reads the quest of the
    // current icon and not the one that changed.
    RefreshIfVisible();
}

// Drawing

void UIQuestInfoView::Refresh() {
    // The item detail in front refreshes this overlay when it goes.
    if (isShowing(UIManager::Instance()->GearInfoView()) || !questIcon || !questIcon->Quest)
        return;
    const Quest& quest = *questIcon->Quest;
    txtName->SetText(quest.QuestName);
    txtDescription->SetText(quest.Description);
    // A complete quest shows the caption in place of numbers; one at 40 of 100 shows "40/100".
    txtProgress->SetText(quest.IsComplete ? std::string(CompleteCaption)
                                          : Utilities::GroupedText(quest.GetProgressNumber()) + "/" +
                                                Utilities::GroupedText(quest.GetProgressNumberRequired()));
    if (!quest.QuestLevels.empty())
        showReward(*quest.QuestLevels.front());
    showClaimButton(quest);
    questIcon->Refresh();
}

void UIQuestInfoView::showReward(const QuestLevel& level) {
    // The leveler decides between two pairs of widgets: icon and name, or currency picture and
    // amount. All four are switched each time, because the quest shown before may have had the
    // other kind of reward.
    const bool isLeveler = static_cast<bool>(level.RewardLeveler);
    SetShown(iconContainerReward, isLeveler);
    SetShown(txtRewardName, isLeveler);
    SetShown(iconCurrency, !isLeveler);
    SetShown(txtAmount, !isLeveler);
    if (!isLeveler) {
        if (level.RewardStatType) {
            iconCurrency->Picture = level.RewardStatType->Icon;
            iconCurrency->Tint = Color{};
        }
        txtAmount->SetText(Utilities::GroupedText(level.RewardStat));
        return;
    }

    Leveler& reward = *level.RewardLeveler;
    UIGenericIconPartial& icon = *rewardIcon;
    placeIn(icon.Owner(), iconContainerReward->Owner(), RewardIconScale);
    icon.View = *this;
    icon.HideUpperLeft = true;
    // Bound anew each time, so that the icon follows only the reward it shows.
    icon.RemoveLeveler();
    icon.SetLeveler(reward);
    // Set anew for each reward, as the one icon serves them all and the previous reward may have
    // had a detail to open when this one has none.
    icon.Clickable = opensDetail(reward);
    icon.Refresh();
    const Unlockable* display = reward.GetUnlockableForDisplay();
    // The unlockable's name is preferred; the leveler's own name is the fallback when it has none
    // to display.
    txtRewardName->SetText(display ? display->ReferenceName : reward.ReferenceName);
}

void UIQuestInfoView::showClaimButton(const Quest& quest) {
    // The button has three states: hidden once the quest is claimed, dimmed and dead while it is
    // incomplete, and live when it is complete but unclaimed. The badge goes here as well, so
    // drawing an already claimed quest also removes a badge left on it.
    if (quest.Claimed) {
        UIManager::Instance()->ClearBadge(BadgeType::Quest, BadgeId(quest));
        SetShown(btnClaim, false);
        return;
    }
    SetShown(btnClaim, true);
    btnClaim->SetInteractable(quest.IsComplete);
    btnClaimText->Tint.A = quest.IsComplete ? 1 : DimmedAlpha;
}

// Buttons

void UIQuestInfoView::ClickBtnClaim() {
    HeroScreenParts::Pulse(btnClaim);
    Quest& quest = *questIcon->Quest;
    // Only a level that is due pays: a quest marked complete with nothing left to claim, as a damaged save may leave
    // it, would otherwise pay at every press.
    if (!quest.Claimed && quest.GetClaimableQuestLevel() && !quest.QuestLevels.empty()) {
        // The claimable level above serves only as a test that something is due. What is paid is
        // the first level's reward, the same one that Refresh shows.
        payReward(*quest.QuestLevels.front());
        // The claim has to be recorded before the quest list is asked about its badges: that check
        // looks for complete quests not yet claimed and would otherwise still find this one.
        quest.Claim();
        AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.QuestClaim);
        UIManager& hub = *UIManager::Instance();
        hub.ClearBadge(BadgeType::Quest, BadgeId(quest));
        SetShown(questIcon->Badge, false);
        if (const Ref<UIQuestView> list = hub.QuestView())
            list->ClearBadgesIfNeeded();
    }
    // The overlay closes whether or not anything was paid. The icon is not handed back here; the
    // refreshes in Hide let the other screens place it.
    Hide(0);
}

void UIQuestInfoView::payReward(const QuestLevel& level) {
    BattleController& battle = *WorldManager::Instance()->BattleController;
    if (!level.RewardLeveler) {
        // Whatever the level's stat type, which only chooses the picture, the reward is gems.
        battle.SpawnCurrency(Require(FindStat(*Currencies, StatCode::Gems)), level.RewardStat, 0);
        return;
    }
    Leveler& reward = *level.RewardLeveler;
    // A leveler reward is granted in one of two ways: dropped on the battlefield by its id when
    // the level asks for it to be set active, or else unlocked in place. One that is already
    // active is left as it is in the second case.
    if (level.RewardLevelerSetActive)
        battle.SpawnItem(reward.Id, false, 0);
    else if (!reward.IsActive)
        reward.SetUnlocked();
}

void UIQuestInfoView::ClickBtnClose() {
    HeroScreenParts::Press(btnClose);
    if (questIcon) {
        SceneObject& icon = questIcon->Owner();
        // The icon goes back before Hide, because Hide lets the quest list and the hero detail
        // place their icons, and restoring afterwards would overwrite what they had set. An icon
        // that came without a parent waits in the hub's holder for unplaced ones.
        icon.SetParent(originalParent ? originalParent.Get() : &UIManager::Instance()->Unplaced()->Owner(),
                       Keep::LocalPlacement);
        icon.SetLocalScale(originalScale);
        questIcon->Clickable = originalClickable;
    }
    Hide(0);
}

void UIQuestInfoView::Hide(float hideDelay) {
    // The base call comes before the refreshes below, since the quest list skips its rebuild for
    // as long as this overlay counts as visible.
    UIView::Hide(hideDelay);
    // Stays dead until a later Refresh finds an unclaimed, complete quest.
    btnClaim->SetInteractable(false);
    UIManager& hub = *UIManager::Instance();
    if (const Ref<UIQuestView> list = hub.QuestView())
        list->RefreshIfVisible();
    if (const Ref<UIHeroInfoView> hero = hub.HeroInfoView())
        hero->RefreshIfVisible();
}

} // namespace Ravelnor::CurrentGame
