/*
 * Switches between the six main screens, of which one is shown while the others are hidden. A tap
 * goes through ShowMainView(int), which settles the pointing hand, the tab's badge and the
 * button's animation, then joins the path with a delay that other code uses directly. That path
 * starts the routine showMainView, which may wait for pictures to arrive and gives way if the
 * player has moved on meanwhile. The counters mainViewsAsked and portalInfoBattleAsked carry this
 * between routines, so that a newer request overrules an older one.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Sprite.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/ui/UIView.h"
#include "framework/utilities/AudioManager.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/UIHeroInfoView.h"
#include "game/ui/heroes/UIHeroView.h"
#include "game/ui/heroes/UIRageBarView.h"
#include "game/ui/heroes/UIRagePartial.h"
#include "game/ui/heroes/UISelectLoadoutView.h"
#include "game/ui/heroes/UIStatsInfoView.h"
#include "game/ui/portals/UIEssenceUpgradesView.h"
#include "game/ui/portals/UIPortalInfoView.h"
#include "game/ui/portals/UIPortalView.h"
#include "game/ui/screens/UIGearInfoView.h"
#include "game/ui/screens/UIGearView.h"
#include "game/ui/screens/UIModalChestInfoView.h"
#include "game/ui/screens/UIModalChestView.h"
#include "game/ui/screens/UIQuestInfoView.h"
#include "game/ui/screens/UIQuestView.h"
#include "game/ui/screens/UIUpgradesView.h"
#include "game/ui/shell/MainView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/shell/bars/UIMainOptionsView.h"
#include "game/ui/shell/dialogs/ClickFeedback.h"
#include "game/ui/shell/dialogs/UIModalGuardianView.h"
#include "game/ui/shell/dialogs/UIModalOfferView.h"
#include "game/ui/shell/dialogs/UIModalOfflineView.h"
#include "game/ui/shell/dialogs/UIModalPostResetView.h"
#include "game/ui/shell/dialogs/UIModalSettingsView.h"
#include "game/ui/shell/dialogs/UIModalTipsView.h"
#include "game/ui/shell/dialogs/UIRateAppView.h"
#include "game/ui/widgets/store/UIStoreView.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {

Ref<UI::UIView> UIManager::mainView(int view) const {
    switch (view) {
    case MainView::Heroes: return heroView;
    case MainView::Upgrades: return upgradesView;
    case MainView::Gear: return gearView;
    case MainView::Portal: return portalView;
    case MainView::Quests: return questView;
    case MainView::Store: return storeView;
    // Other numbers give an empty reference, which the callers here test for before using it.
    default: return {};
    }
}

void UIManager::ShowMainView(int view) {
    GameManager& director = *GameManager::Instance();
    // Read before the hand is hidden, since the answer decides whether the hand moves on to the
    // essence upgrades button, the next step inside the portals.
    const bool handOnPortalButton = director.CurrentHandSpot() == HandSpot::PortalButton;
    director.HideHandIcon();
    if (handOnPortalButton)
        director.ShowHand(HandSpot::EssenceUpgradesButton);

    // The heroes' and the quests' tab badges are cleared by their own screens.
    const Ref<Image> seenBadge = view == MainView::Upgrades ? badgeUpgrades
                                 : view == MainView::Store  ? badgeShop
                                 : view == MainView::Portal ? badgePortals
                                 : view == MainView::Gear   ? badgeGear
                                                            : Ref<Image>();
    // Only the picture is hidden here. The entries in badgeItems stay, and ClearBadges is what
    // removes them.
    if (seenBadge)
        seenBadge->Owner().SetActive(false);

    if (isLandscape)
        ClickFeedback::Animate(mainOptionsView->ButtonFor(view));

    ShowMainView(view, 0.0f);
}

void UIManager::ShowMainView(int view, bool playAudio) {
    // Goes through the overload for taps, so the hand and badge steps happen even when playAudio
    // is false; the flag governs the sound alone.
    ShowMainView(view);
    if (playAudio)
        AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.ButtonClick);
}

void UIManager::ShowMainView(int view, float delay) {
    StartRoutine(showMainView(view, delay));
}

std::vector<const Sprite*> UIManager::picturesToWaitFor(int view) const {
    // In a browser some pictures come after the first battle: the portals' and the quests', and the faces of foes.
    std::vector<const Sprite*> pictures;
    if (view == MainView::Quests && quests) // their rows may not show them yet
        for (const Ref<Quest>& quest : *quests)
            for (const Ref<QuestLevel>& level : quest->QuestLevels)
                pictures.push_back(level->Icon);
    // Inactive images are included because the screen is usually still hidden when this is asked,
    // and its pictures would otherwise be missed. A number without a screen adds none.
    if (const Ref<UI::UIView> shown = mainView(view))
        for (const Ref<Image>& image : shown->Owner().GetAllInChildren<Image>(Search::IncludeInactive))
            pictures.push_back(image->Picture);
    return pictures;
}

std::vector<Ref<UI::UIView>> UIManager::overlaysAndDialogs() const {
    // The first eight are the overlays that showMainView closes at its end. The rest are dialogs,
    // which it leaves open but whose opening during a wait still makes it give way.
    return {heroInfoView,        portalInfoView,       gearInfoView,      questInfoView, statsInfoView,
            essenceUpgradesView, portalInfoBattleView, selectLoadoutView, offlineView,   settingsView,
            guardianView,        postResetView,        offerView,         tipsView,      chestInfoView,
            chestView,           rateAppView};
}

Routine UIManager::showMainView(int view, float delay) {
    if (delay > 0)
        co_await WaitRealTime(delay);
    // The number is taken after the delay, so a delayed request counts from when it wakes. One due
    // in two seconds overrules another made without delay one second from now, because it draws
    // the higher number.
    const int asked = ++mainViewsAsked;
    // Cancels a screen before a battle that is still waiting for its pictures, so it cannot appear
    // over the main screen chosen now.
    ++portalInfoBattleAsked;
    const std::vector<const Sprite*> pictures = picturesToWaitFor(view);
    if (!PicturesAreIn(pictures)) {
        // Whatever the player opens meanwhile stays: the screen asked for first gives way to it.
        const std::vector<Ref<UI::UIView>> others = overlaysAndDialogs();
        // What is open at the start is noted, so only something opened during the wait counts. A
        // detail screen already showing does not stop the change of screen.
        std::vector<bool> shownBefore;
        for (const Ref<UI::UIView>& other : others)
            shownBefore.push_back(other && other->IsVisible());
        const auto anotherOpened = [&] {
            for (std::size_t i = 0; i < others.size(); ++i)
                if (!shownBefore[i] && others[i] && others[i]->IsVisible())
                    return true;
            return false;
        };
        while (!PicturesAreIn(pictures)) {
            co_await WaitRealTime(PicturesPollSeconds);
            // Checked after every pause, since anything may have happened in it. Giving up here
            // leaves the screens just as the player has them.
            if (asked != mainViewsAsked || anotherOpened())
                co_return;
        }
        if (asked != mainViewsAsked || anotherOpened())
            co_return;
    }

    // A number that names no main view shows and hides none of them; the overlays close all the same.
    if (mainView(view)) {
        for (const int each : {MainView::Heroes, MainView::Upgrades, MainView::Gear, MainView::Portal, MainView::Quests,
                               MainView::Store}) {
            if (each == view)
                mainView(each)->Show();
            else
                mainView(each)->Hide(0);
        }
    }
    // Overlays belong to the screen being left, so they close even when the same main view is
    // asked for again. Only visible ones are told to hide.
    for (const Ref<UI::UIView>& overlay : std::initializer_list<Ref<UI::UIView>>{
             heroInfoView, portalInfoView, gearInfoView, questInfoView, statsInfoView, essenceUpgradesView,
             portalInfoBattleView, selectLoadoutView})
        if (overlay->IsVisible())
            overlay->Hide(0);
}

void UIManager::ShowViewStore(int storeViewType) {
    ShowMainView(MainView::Store, false);
    // The type is set before Refresh, which draws by it. Neither waits for the store to appear,
    // which may take until its pictures are in. The number is cast unchecked, so callers must pass
    // a value of StoreViewType.
    storeView->SetStoreViewType(static_cast<StoreViewType>(storeViewType));
    storeView->Refresh();
}

void UIManager::ShowViewHeroes(int heroViewType) {
    ShowMainView(MainView::Heroes, false);
    heroView->HeroViewType = static_cast<HeroViewType>(heroViewType);
    heroView->Refresh();
}

void UIManager::PauseRageWiggle(bool pause) {
    // Only the current orientation's rage bar is reached, and buttons without a leveler are passed
    // over.
    for (const Ref<UIRagePartial>& button : rageBarView->RageContainers())
        if (button->Leveler())
            button->PauseWiggle(pause);
}

} // namespace Ravelnor::CurrentGame
