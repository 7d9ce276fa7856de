/*
 * Gives the gear tests one set of steps over the shell scene: pick an item by its marks, find or
 * wear it, show the grid, open the detail and read what is shown. Items come from the director's
 * gear and icons from the hub, matched by address, so a reference obtained here serves for both.
 * Steps that start an animation play it out before they return, so checks can follow directly.
 */
#pragma once

#include "../shell/ShellScene.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Label.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/stats/Attribute.h"
#include "game/ui/heroes/UISelectLoadoutView.h"
#include "game/ui/screens/UIGearInfoView.h"
#include "game/ui/screens/UIGearView.h"
#include "game/ui/shell/MainView.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/world/ConstantsManager.h"

#include <algorithm>
#include <functional>

namespace Ravelnor::CurrentGame {

/// The game scene with its gear at hand: items picked by their marks, found or worn, and the two gear screens.
class GearScene : public ShellScene {
protected:
    // Time given to Play after a step, long enough for the screens to finish showing or hiding.
    static constexpr double AnimationsDone = 0.5;

    explicit GearScene(Screen display = {}) : ShellScene(display) {}

    UIGearView& gearView() { return *hub().GearView(); }
    UIGearInfoView& detail() { return *hub().GearInfoView(); }
    UISelectLoadoutView& selection() { return *hub().SelectLoadoutView(); }
    const std::vector<Ref<Leveler>>& gear() { return director().Gear; }

    static bool isUnique(const Leveler& item) {
        return HasAttribute(item.Attributes, AttributeName::ObjectType, AttributeValue::ObjectType_Special);
    }
    static bool isLore(const Leveler& item) {
        return HasAttribute(item.Attributes, AttributeName::ObjectType, AttributeValue::ObjectType_Lore);
    }
    static bool isWard(const Leveler& item) { return HasValue(item.Attributes, AttributeValue::ItemType_Ward); }
    // An item can be worn when it has at least one unlockable for being equipped.
    static bool isEquippable(const Leveler& item) { return !GetItemEquipUnlockable(item).empty(); }
    // The ordinary case: wearable, with none of the marks that change the note, the count or the
    // sorting.
    static bool isPlain(const Leveler& item) {
        return !isUnique(item) && !isLore(item) && !isWard(item) && isEquippable(item);
    }
    // Reads the first prestige leveler, so the item must have one.
    static int stars(const Leveler& item) { return item.PrestigeLevelers.front()->CurrentLevel; }

    /// The n-th item of the player's gear, in gear order, that passes the test; the test fails without one.
    Leveler& item(const std::function<bool(const Leveler&)>& passes, int n = 0) {
        // The count goes down on a passing item alone, since && stops before n-- otherwise. With n
        // = 1 the first match lowers it to 0 and is skipped, and the second is returned.
        for (const Ref<Leveler>& each : gear())
            if (passes(*each) && n-- == 0)
                return *each;
        throw std::runtime_error("the gear has no such item");
    }

    // Sets the number of copies and doesn't add to it: 1 and then 2 leaves two, not three.
    void find(Leveler& item, int copies = 1) { item.SetLevel(copies, true, true); }
    // Does nothing for an item already worn, so it can be called again. The item should be found
    // first, as the tests do.
    void wear(Leveler& item) {
        if (!ConstantsManager::IsItemEquipped(item))
            ConstantsManager::EquipItem(item, true);
    }

    // Searches the hub's list and not the grid's children, so the icon is found even while a
    // detail has borrowed it.
    UIGenericIconPartial& iconOf(const Leveler& item) {
        for (const Ref<UIGenericIconPartial>& icon : hub().GearIcons())
            if (icon->Leveler.Get() == &item)
                return *icon;
        throw std::runtime_error("the item has no icon");
    }
    /// The icons the grid shows, in its order.
    std::vector<Leveler*> listed() {
        // The hub's order need not be the order on screen, so each icon is kept with its place
        // among its siblings and sorted by that. An icon that is inactive or has another parent,
        // such as one borrowed by the detail, is left out.
        std::vector<std::pair<int, Leveler*>> shown;
        for (const Ref<UIGenericIconPartial>& icon : hub().GearIcons())
            if (icon->Owner().IsActiveSelf() && icon->Owner().Parent() == &gearView().ScrollContent->Owner())
                shown.emplace_back(icon->Owner().SiblingIndex(), icon->Leveler.Get());
        std::sort(shown.begin(), shown.end());
        std::vector<Leveler*> items;
        for (const auto& [index, each] : shown)
            items.push_back(each);
        return items;
    }

    void showGear() {
        hub().ShowMainView(MainView::Gear);
        Play(AnimationsDone);
    }
    /// As a tap on the item's icon opens it.
    void open(Leveler& item) {
        // Needs no grid on screen: the icon is clicked directly, which lets a test open an item
        // from outside the grid.
        iconOf(item).OnPointerClick({});
        Play(AnimationsDone);
    }

    std::string stats() { return detail().TxtStats->Text(); }
    bool shown(const Ref<Button>& button) { return button->Owner().IsActiveSelf(); }
    bool shown(const Ref<Label>& label) { return label->Owner().IsActiveSelf(); }
};

} // namespace Ravelnor::CurrentGame
