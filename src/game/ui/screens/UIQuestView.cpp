/*
 * Fills the quest grid from icons that already exist: it filters and sorts them, switches off
 * those not listed and places the others in order. The current filter, questViewType, steers the
 * selection, the counter and the buttons; Show resets it to All, and a filter button changes it
 * before calling Refresh. Quest events lead to the same Refresh while the screen is visible.
 * Refresh does nothing while a quest or item detail is open in front. Quests must be set before
 * Initialize, and QuestIcons before the first Refresh.
 */
#include "game/ui/screens/UIQuestView.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/screens/UIGearInfoView.h"
#include "game/ui/screens/UIQuestInfoView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/utilities/NumberText.h"
#include "game/ui/shell/BadgeItem.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/world/ConstantsManager.h"

#include <algorithm>
#include <unordered_set>

namespace Ravelnor::CurrentGame {

namespace {

constexpr std::string_view CounterCaption = "Quests Done\n";

/// The attribute value that a filter lists, or none for one that lists every quest.
std::optional<AttributeValue> filterValue(QuestViewType type) {
    switch (type) {
    case QuestViewType::Hero: return AttributeValue::ItemType_Hero;
    case QuestViewType::World: return AttributeValue::ItemType_World;
    case QuestViewType::Misc: return AttributeValue::ItemType_Misc;
    // Takes All and also any number outside the enum, which the button handler casts unchecked.
    default: return std::nullopt;
    }
}

/// All and Hero leave the claimed quests out and list the first ones only; the others list every quest they select.
bool isLimited(QuestViewType type) {
    return type == QuestViewType::All || type == QuestViewType::Hero;
}

bool isDone(const Quest& quest) {
    return quest.IsComplete && quest.IsActive;
}

/// Unclaimed first, then complete, then shown before completion, then the furthest on, then by name.
bool comesBefore(const Ref<UIGenericIconPartial>& a, const Ref<UIGenericIconPartial>& b) {
    const Quest& first = *a->Quest;
    const Quest& second = *b->Quest;
    // Each key decides only where the two quests differ in it, and the next one is asked on a tie.
    // Of two unclaimed, incomplete quests that are both shown before completion, the one further
    // on comes first; at equal progress the name decides.
    if (first.Claimed != second.Claimed)
        return !first.Claimed;
    if (first.IsComplete != second.IsComplete)
        return first.IsComplete;
    if (first.HiddenBeforeComplete != second.HiddenBeforeComplete)
        return !first.HiddenBeforeComplete;
    const double progressFirst = first.GetProgressPercentage();
    const double progressSecond = second.GetProgressPercentage();
    if (progressFirst != progressSecond)
        return progressFirst > progressSecond;
    return first.QuestName < second.QuestName;
}

bool isShowing(const Ref<UI::UIView>& view) {
    return view && view->IsVisible();
}

} // namespace

void UIQuestView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields.Required("container", container).Required("scrollContainer", scrollContainer);
    fields.Required("scrollContent", scrollContent);
    fields.Required("btnAll", btnAll).Required("btnHero", btnHero).Required("btnWorld", btnWorld);
    fields.Required("btnMisc", btnMisc).Required("txtFound", txtFound).Required("txtEmpty", txtEmpty);
}

void UIQuestView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("btnClickChangeQuestViewType", *this, &UIQuestView::btnClickChangeQuestViewType);
}

void UIQuestView::Initialize() {
    txtEmpty->Owner().SetParent(&scrollContent->Owner(), Keep::LocalPlacement);
    txtEmpty->Owner().SetLocalScale({1, 1});
    // A quest that is active at start is never switched on again, so only the others are watched for it.
    for (const Ref<Quest>& quest : *Quests) {
        if (!quest->IsActive)
            quest->OnQuestIsActive.Add(*this, &UIQuestView::onQuestChanged);
        // Completion is watched for active and inactive quests alike, as it changes both the order
        // of the grid and the number done.
        quest->OnQuestComplete.Add(*this, &UIQuestView::onQuestChanged);
    }
    UIView::Initialize();
}

void UIQuestView::onQuestChanged(Quest& /*quest*/) {
    RefreshIfVisible();
}

void UIQuestView::Show() {
    // Filter and scroll position are reset before the base call, so that anything it draws already
    // starts from them.
    questViewType = QuestViewType::All;
    scrollToTop();
    UIView::Show();
}

void UIQuestView::scrollToTop() {
    SceneObject& content = scrollContent->Owner();
    // Only the vertical offset goes back to 0; the horizontal one is kept.
    content.SetLocalPosition({content.LocalPosition().X, 0});
}

void UIQuestView::btnClickChangeQuestViewType(int questViewTypeInt) {
    questViewType = static_cast<QuestViewType>(questViewTypeInt);
    const Ref<Button> pressed = questViewType == QuestViewType::All     ? btnAll
                                : questViewType == QuestViewType::Hero  ? btnHero
                                : questViewType == QuestViewType::World ? btnWorld
                                : questViewType == QuestViewType::Misc  ? btnMisc
                                                                        : Ref<Button>();
    HeroScreenParts::Press(pressed);
    scrollToTop();
    Refresh();
}

// The grid

void UIQuestView::Refresh() {
    // A detail in front holds one of the icons; the grid is built again when it goes.
    UIManager& hub = *UIManager::Instance();
    if (isShowing(hub.QuestInfoView()) || isShowing(hub.GearInfoView()))
        return;
    const std::vector<Ref<UIGenericIconPartial>> selected = selectedIcons();
    writeCounter();
    placeIcons(selected);
    txtEmpty->Owner().SetActive(false);
    setQuestViewTypeButtons();
}

bool UIQuestView::passesFilter(const Quest& quest) const {
    // A claimed world quest is therefore missing under All but still listed under World, while an
    // inactive quest appears under no filter.
    if (!quest.IsActive || (isLimited(questViewType) && quest.Claimed))
        return false;
    const std::optional<AttributeValue> value = filterValue(questViewType);
    return !value || HasValue(quest.Attributes, *value);
}

std::vector<Ref<UIGenericIconPartial>> UIQuestView::selectedIcons() const {
    std::vector<Ref<UIGenericIconPartial>> selected;
    for (const Ref<UIGenericIconPartial>& icon : *QuestIcons)
        if (icon->Quest && passesFilter(*icon->Quest))
            selected.push_back(icon);
    // Sorting has to come before the cut, so that the cut drops the quests that rank last. Under
    // the limited filters claimed quests are already gone, so complete ones waiting to be claimed
    // lead and are the last to be dropped. The stable sort keeps quests that tie on every key in
    // the order of QuestIcons.
    std::stable_sort(selected.begin(), selected.end(), comesBefore);
    if (isLimited(questViewType) && selected.size() > static_cast<std::size_t>(MostListed))
        selected.resize(MostListed);
    return selected;
}

void UIQuestView::writeCounter() {
    // Every icon counts, listed or not: claimed quests count as done until the next start leaves them out.
    const std::optional<AttributeValue> value = filterValue(questViewType);
    int done = 0;
    int total = 0;
    for (const Ref<UIGenericIconPartial>& icon : *QuestIcons) {
        if (!icon->Quest || (value && !HasValue(icon->Quest->Attributes, *value)))
            continue;
        ++total;
        // Adds 1 or 0. With 12 hero icons, 5 of them complete and active, the Hero filter shows
        // "5/12"; a complete but inactive quest raises only the total.
        done += isDone(*icon->Quest);
    }
    txtFound->SetText(std::string(CounterCaption) + Utilities::GroupedText(done) + "/" + Utilities::GroupedText(total));
}

void UIQuestView::placeIcons(const std::vector<Ref<UIGenericIconPartial>>& selected) {
    // Looked up by quest, not by icon. An icon without a quest yields null, which is never in the
    // set because every selected icon has a quest, so it is switched off too.
    std::unordered_set<const Quest*> listed;
    for (const Ref<UIGenericIconPartial>& icon : selected)
        listed.insert(icon->Quest.Get());
    // An icon that another screen placed stays where it is, switched off.
    for (const Ref<UIGenericIconPartial>& icon : *QuestIcons)
        if (icon->Owner().IsActiveSelf() && !listed.contains(icon->Quest.Get()))
            icon->Owner().SetActive(false);

    int position = 0;
    for (const Ref<UIGenericIconPartial>& icon : selected) {
        UIGenericIconPartial& shown = *icon;
        shown.View = *this;
        // Clickability and scale are written at every placing, not just the first: an icon that
        // returns from the quest detail after a claim still has taps switched off and the enlarged
        // scale.
        shown.Clickable = !shown.Quest->HiddenBeforeComplete;
        shown.Owner().SetActive(true);
        shown.Owner().SetParent(&scrollContent->Owner(), Keep::LocalPlacement);
        shown.Owner().SetLocalScale({IconScale, IconScale});
        // The sorted place becomes the place among the content's children, so the third icon gets
        // index 2. The parent is set first because the index counts within it.
        shown.Owner().SetSiblingIndex(position++);
        shown.Refresh();
    }
}

void UIQuestView::setQuestViewTypeButtons() {
    const int type = static_cast<int>(questViewType);
    // For a number that names none of the four filters, the buttons stay as they were.
    if (type < static_cast<int>(QuestViewType::All) || type > static_cast<int>(QuestViewType::Misc))
        return;
    // The active filter's button goes dead, which marks it and keeps it from being pressed again.
    btnAll->SetInteractable(questViewType != QuestViewType::All);
    btnHero->SetInteractable(questViewType != QuestViewType::Hero);
    btnWorld->SetInteractable(questViewType != QuestViewType::World);
    btnMisc->SetInteractable(questViewType != QuestViewType::Misc);
}

void UIQuestView::ClearBadgesIfNeeded() {
    // One complete, unclaimed quest is enough to keep all quest badges, except where the quest is
    // hidden on completion. If two are complete and one has just been claimed, the badges stay
    // until the second is claimed as well. With no quests at all, nothing is found and the badges
    // are cleared.
    const bool claimableLeft = std::any_of(Quests->begin(), Quests->end(), [](const Ref<Quest>& quest) {
        return quest->IsComplete && !quest->Claimed && !quest->HiddenOnComplete;
    });
    if (!claimableLeft)
        UIManager::Instance()->ClearBadges(BadgeType::Quest);
}

} // namespace Ravelnor::CurrentGame
