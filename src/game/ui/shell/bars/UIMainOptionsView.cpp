/*
 * Turns a press on one of the six buttons into a switch of the main view. The view's number
 * arrives with the action, picks the button to animate through ButtonFor, and then goes on to the
 * UI manager.
 */
#include "game/ui/shell/bars/UIMainOptionsView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Fields.h"
#include "game/ui/shell/MainView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/shell/dialogs/ClickFeedback.h"

namespace Ravelnor::CurrentGame {

void UIMainOptionsView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields("btnHeroes", BtnHeroes)("btnUpgrades", BtnUpgrades)("btnGear", BtnGear)("btnQuests", BtnQuests);
    fields("btnPortal", BtnPortal)("btnStore", BtnStore);
}

void UIMainOptionsView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("btnClick", *this, &UIMainOptionsView::btnClick);
}

Button* UIMainOptionsView::ButtonFor(int view) const {
    switch (view) {
    case MainView::Heroes: return BtnHeroes.Get();
    case MainView::Upgrades: return BtnUpgrades.Get();
    case MainView::Gear: return BtnGear.Get();
    case MainView::Portal: return BtnPortal.Get();
    case MainView::Quests: return BtnQuests.Get();
    case MainView::Store: return BtnStore.Get();
    default: return nullptr;
    }
}

std::vector<Ref<Button>> UIMainOptionsView::ButtonsOnScreen() const {
    return {BtnHeroes, BtnUpgrades, BtnGear, BtnPortal, BtnQuests, BtnStore};
}

void UIMainOptionsView::btnClick(int view) {
    // A number outside 1 to 6 finds no button, and Animate skips a null one, but the number still
    // reaches ShowMainView.
    ClickFeedback::Animate(ButtonFor(view));
    UIManager::Instance()->ShowMainView(view);
}

} // namespace Ravelnor::CurrentGame
