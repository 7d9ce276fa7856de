#pragma once

#include "../shell/ShellScene.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Inspection.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/RectTransform.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/gamesystems/quests/QuestLevel.h"
#include "game/battle/BattleController.h"
#include "game/ui/shell/MainView.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {

/// The game scene with the quest list and the quest detail within reach, and a way to finish any quest.
class QuestScene : public ShellScene {
protected:
    static constexpr double AnimationsDone = 0.5;
    /// Where the detail's parts are, below its view.
    static constexpr std::string_view Info = "Container/Scroll/Content/Info/";
    static constexpr std::string_view Reward = "Container/Scroll/Content/Reward/";

    explicit QuestScene(Screen display = {}) : ShellScene(display) {}

    UIQuestView& list() { return *hub().QuestView(); }
    UIQuestInfoView& detail() { return *hub().QuestInfoView(); }

    void showQuests() {
        hub().ShowMainView(MainView::Quests);
        Play(AnimationsDone);
    }

    void filter(QuestViewType type) {
        list().btnClickChangeQuestViewType(static_cast<int>(type));
        Play(AnimationsDone);
    }

    /// A press and release at the middle of the object, as a player's thumb gives it.
    void tap(SceneObject& target) {
        ScrollIntoView(target);
        Canvas::UpdateLayouts();
        const Vec2 middle = RectTransform::Of(target).ScreenRect().Center();
        Pointer::Current().Down(middle);
        Pointer::Current().Up(middle);
        Play(AnimationsDone);
    }

    Quest& quest(std::string_view id) { return Require(FindById(director().AllQuests, id)); }

    /// The hub's icon of that quest.
    UIGenericIconPartial& iconOf(const Quest& shown) {
        for (const Ref<UIGenericIconPartial>& icon : hub().QuestIcons())
            if (icon->Quest.Get() == &shown)
                return *icon;
        throw std::runtime_error("no icon for " + shown.Id);
    }

    /// The icons in the grid, in its order.
    std::vector<const Quest*> listed() {
        std::vector<const Quest*> quests;
        for (const auto& child : list().ScrollContent()->Owner().Children())
            if (child->IsActiveSelf())
                if (const UIGenericIconPartial* icon = child->Get<UIGenericIconPartial>())
                    quests.push_back(icon->Quest.Get());
        return quests;
    }

    /// Its first level's count reaches the goal.
    void complete(Quest& done) {
        QuestLevel& level = *done.QuestLevels.front();
        Stat& counted = *level.TrackingStat;
        counted.SetValue(counted.Value() + level.RequiredStatAmount, true, true);
        ASSERT_TRUE(done.IsComplete) << done.Id;
    }

    std::string detailText(std::string_view path) {
        return Require(Require(detail().Owner().Find(path)).Get<Label>()).Text();
    }
    bool detailShows(std::string_view path) { return Require(detail().Owner().Find(path)).IsActive(); }

    Stat& gems() { return director().Balance(StatCode::Gems); }

    /// What lies on the field goes into the purse.
    void collectLoot() {
        WorldManager::Instance()->BattleController->AutoCollect(false);
        Play(AnimationsDone);
    }
};

} // namespace Ravelnor::CurrentGame
