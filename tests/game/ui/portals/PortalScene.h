#pragma once

#include "../shell/ShellScene.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Inspection.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/NumberText.h"
#include "game/battle/BattleController.h"
#include "game/ui/portals/UIEssenceUpgradesView.h"
#include "game/ui/portals/UIPortalInfoView.h"
#include "game/ui/portals/UIPortalView.h"
#include "game/ui/shell/MainView.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {

/// The game scene with the portal hub shown, and the figures that decide its cards within reach.
class PortalScene : public ShellScene {
protected:
    static constexpr double AnimationsDone = 0.5;
    /// Where the parts are found: the hub's list of cards, and the preview's frame.
    static constexpr std::string_view Cards = "Container/Scroll/Cards/";
    static constexpr std::string_view Preview = "Container/";

    explicit PortalScene(Screen display = {}) : ShellScene(display) {}

    /// A press and release at the middle of the object, as a player's thumb gives it.
    void tap(std::string_view root, std::string_view path) {
        SceneObject& target = part(root, path);
        ScrollIntoView(target);
        Canvas::UpdateLayouts();
        const Vec2 middle = RectTransform::Of(target).ScreenRect().Center();
        Pointer::Current().Down(middle);
        Pointer::Current().Up(middle);
        Frame();
    }

    UIPortalView& portals() { return *hub().PortalView(); }
    UIPortalInfoView& preview() { return *hub().PortalInfoView(); }
    WorldManager& worlds() { return *WorldManager::Instance(); }

    void showPortals() {
        hub().ShowMainView(MainView::Portal);
        Play(AnimationsDone);
    }

    /// The main world's stage now, the highest of this life and the highest of all.
    void reach(int stage, int highest, int allTime) {
        GameManager::MainWorldLevel().SetLevel(stage, false, false);
        GameManager::HighestStageThisLife().SetValue(highest, false, true);
        allTimeHighest().SetValue(allTime, false, true);
        portals().RefreshIfVisible();
    }
    void reach(int stage) { reach(stage, stage, stage); }

    Stat& allTimeHighest() {
        return Require(FindStat(director().GameStats, StatCode::Highest, AttributeValue::ObjectType_Stage));
    }
    Stat& renewals() { return director().Total(AttributeValue::ObjectType_Special); }
    Stat& trueDeaths() { return director().Total(AttributeValue::ObjectType_Misc); }
    Stat& gems() { return director().Balance(StatCode::Gems); }
    int& uniqueItemsThisRun() { return worlds().BattleController->UniqueItemsGainedThisRun; }

    /// Into an area through the director, as the screen before a battle would send the party.
    void enter(const std::string& location) {
        director().PortalToLocation(location);
        Play(4);
        ASSERT_EQ(worlds().CurrentLocation, location);
    }

    SceneObject& part(std::string_view root, std::string_view path) {
        const SceneObject& view = root == Cards ? portals().Owner() : preview().Owner();
        const std::string whole = std::string(root) + std::string(path);
        return Require(view.Find(path.empty() ? std::string_view(whole).substr(0, whole.size() - 1) : whole));
    }
    std::string keeperLine() { return portals().TxtDescription()->Text(); }
    std::string text(std::string_view card) { return Require(part(Cards, card).Get<Label>()).Text(); }
    float alpha(std::string_view card) { return Require(part(Cards, card).Get<Label>()).Tint.A; }
    bool shown(std::string_view card) { return part(Cards, card).IsActive(); }
    bool clickable(std::string_view card) { return Require(part(Cards, card).Get<Button>()).Interactable(); }
};

} // namespace Ravelnor::CurrentGame
