#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"
#include "game/ui/screens/QuestViewType.h"

namespace Ravelnor::Engine {
class Button;
class Label;
class RectTransform;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

class UIGenericIconPartial;

/// The Quests main view: a grid of the quests' icons under four filters (all, the heroes', the worlds', the game's
/// own) and a count of the quests done. A tapped icon opens the quest detail.
///
/// It owns neither the quests nor their icons. The hub builds one icon for each quest that was still to be claimed at
/// start and hands the list over; the view only chooses, orders and places them, and the hero detail and the quest
/// detail place the same icons in their own holders.
class UIQuestView : public UI::UIView {
public:
    /// The unclaimed quests that All and Hero list at most; the counter counts them all.
    static constexpr int MostListed = 200;
    static constexpr float IconScale = 1.05f;

    // Handed in by the hub before Initialize
    const std::vector<Ref<Quest>>* Quests = nullptr;
    const std::vector<Ref<UIGenericIconPartial>>* QuestIcons = nullptr;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    void Initialize() override;
    /// Lists All again, from the top.
    void Show() override;
    void Refresh() override;

    /// The filter buttons pass 1 to 4.
    void btnClickChangeQuestViewType(int questViewTypeInt);

    /// The quests tab's badge goes, with every quest badge, once no completed quest is left to claim.
    void ClearBadgesIfNeeded();

    QuestViewType ViewType() const { return questViewType; }
    Ref<RectTransform> Container() const { return container; }
    Ref<RectTransform> ScrollContainer() const { return scrollContainer; }
    Ref<RectTransform> ScrollContent() const { return scrollContent; }
    Ref<Label> TxtFound() const { return txtFound; }

private:
    bool passesFilter(const Quest& quest) const;
    std::vector<Ref<UIGenericIconPartial>> selectedIcons() const;
    void writeCounter();
    void placeIcons(const std::vector<Ref<UIGenericIconPartial>>& selected);
    void setQuestViewTypeButtons();
    void scrollToTop();
    void onQuestChanged(Quest& quest);

    Ref<RectTransform> container, scrollContainer, scrollContent;
    Ref<Button> btnAll, btnHero, btnWorld, btnMisc;
    Ref<Label> txtFound, txtEmpty;
    QuestViewType questViewType = QuestViewType::All;
};

} // namespace Ravelnor::CurrentGame
