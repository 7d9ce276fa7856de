/*
 * Taps icons and checks which detail each tap asks for. The fixture puts a listener in the place
 * of IconTaps once the scene has run for a second, so a tap ends as a line in its log and opens no
 * screen. Each test copies icons from the template, bound to a leveler, changes levels or flags
 * between taps, and at the end compares the log in order, where one call too many fails as well.
 */
#include "game/ui/widgets/IconTaps.h"
#include "engine/core/Runtime.h"
#include "framework/gamesystems/GameSystemsComponents.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/ui/UIComponents.h"
#include "framework/ui/UIView.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "framework/utilities/UtilitiesComponents.h"
#include "game/director/DirectorComponents.h"
#include "game/director/GameManager.h"
#include "game/ui/widgets/HeroRowsScene.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/WidgetsComponents.h"
#include "services/ServicesComponents.h"

#include <gmock/gmock.h>

namespace Ravelnor::CurrentGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what a tapped icon asks the hub to open.
struct HeardTaps : IconTaps {
    std::vector<std::string> Heard;
    std::vector<Ref<UIGenericIconPartial>> Gear;
    std::vector<Ref<UIGenericIconPartial>> EnemyGear;
    // Icons of one item leave the same words in the log, so the address tells which of them was
    // opened.
    std::vector<const UIGenericIconPartial*> OpenedGear;

    void OpenHeroDetail(Leveler& hero) override { Heard.push_back("hero " + hero.Id); }
    void OpenEnemyTip(TemplateBoss&) override { Heard.push_back("enemy"); }
    void OpenQuestDetail(UIGenericIconPartial&) override { Heard.push_back("quest"); }
    std::vector<Ref<UIGenericIconPartial>> GearIcons() override { return Gear; }
    std::vector<Ref<UIGenericIconPartial>> GearIconsEnemies() override { return EnemyGear; }
    // "own" or "hub" is read from the icon that arrives, the two endings from the arguments, so a
    // call that pairs the wrong icon with the flags shows in the log.
    void OpenGearDetail(UIGenericIconPartial& icon, bool selected, bool fromGearScreen) override {
        OpenedGear.push_back(&icon);
        Heard.push_back(std::string(icon.IsFromGearScreen ? "own " : "hub ") + "gear " + icon.Leveler->Id +
                        (selected ? " selected" : "") + (fromGearScreen ? " from the gear screen" : ""));
    }
    void OpenChest(Leveler& chest) override { Heard.push_back("chest " + chest.Id); }
};

/// The game's scene, with icons copied from its icon template and a hub that only listens.
class IconTapsTest : public HeroRowsScene {
protected:
    IconTapsTest() { Runtime::Current().Provide<IconTaps>(taps); }

    UIGenericIconPartial& iconOf(Leveler& shown, bool clickable = true) {
        auto& icon = MonoFactoryManager::Instance()->Clone(Find<UIGenericIconPartial>("Interface Library/Icon"),
                                                           Stage().Find("Rows Canvas/List"), true, false, "");
        // Must come first: an icon that is not marked as a copy throws from SetLeveler, Initialize
        // and Refresh.
        icon.Cloned = true;
        icon.View = list();
        icon.Clickable = clickable;
        icon.SetLeveler(shown);
        icon.Initialize();
        icon.Refresh();
        return icon;
    }

    static void tap(UIGenericIconPartial& icon) { icon.OnPointerClick(PointerEvent{}); }

    HeardTaps taps;
};

TEST_F(IconTapsTest, AHeroOrAChestHeldOpensItsDetailUnlessTheIconIsNotClickable) {
    Leveler& hero = *director().Heroes.front();
    tap(iconOf(hero, false));
    EXPECT_THAT(taps.Heard, IsEmpty());

    tap(iconOf(hero));
    tap(iconOf(*director().Guardians.front()));
    ASSERT_FALSE(director().Chests.empty());
    Leveler& chest = *director().Chests.front();
    // At level 0 the chest is not held and the tap must stay silent. The same icon is tapped again
    // at level 1 with no Refresh called here, and only that tap is logged.
    chest.CurrentLevel = 0;
    UIGenericIconPartial& chestIcon = iconOf(chest);
    tap(chestIcon);
    chest.CurrentLevel = 1;
    tap(chestIcon);
    EXPECT_THAT(taps.Heard, ElementsAre("hero " + hero.Id, "chest " + chest.Id)) << "a guardian opens nothing";
}

TEST_F(IconTapsTest, AnItemOutsideTheGearScreenOpensTheHubsIconOfIt) {
    ASSERT_FALSE(director().Gear.empty());
    Leveler& item = *director().Gear.front();
    UIGenericIconPartial& shown = iconOf(item);
    // Only the tapped icon is marked, so " selected" in the log shows that the flag comes from it
    // and not from the hub's icon that is opened.
    shown.Selected = true;
    tap(shown);
    EXPECT_THAT(taps.Heard, IsEmpty()) << "no icon of the hub's shows it";

    UIGenericIconPartial& enemies = iconOf(item);
    enemies.Owner().SetActive(false);
    taps.EnemyGear = {enemies};
    tap(shown);
    EXPECT_TRUE(enemies.Owner().IsActiveSelf());
    UIGenericIconPartial& players = iconOf(item);
    // The enemies' list still holds a match, so this tap decides which list wins.
    taps.Gear = {players};
    tap(shown);

    UIGenericIconPartial& own = iconOf(item);
    // Both lists hold a match by now, yet an icon of the gear screen must open itself. It is not
    // selected, so its entry lacks that word.
    own.IsFromGearScreen = true;
    tap(own);
    EXPECT_THAT(taps.Heard, ElementsAre("hub gear " + item.Id + " selected", "hub gear " + item.Id + " selected",
                                        "own gear " + item.Id + " from the gear screen"));
    EXPECT_THAT(taps.OpenedGear, ElementsAre(&enemies, &players, &own)) << "the player's own list is looked in first";
}

} // namespace
} // namespace Ravelnor::CurrentGame
