/*
 * Opens the tips dialog in the running game scene, through the director or on the view itself, and
 * reads the outcome back from the labels on screen. Openings and taps start animations, so each is
 * followed by Play(AnimationsDone) before anything is checked. Enemy tips are fed from template
 * objects built on the spot, with race and class borrowed from the scene's ConstantsManager.
 */
#include "DialogScene.h"

#include "engine/canvas/Label.h"
#include "game/ui/shell/dialogs/UIModalTipsView.h"
#include "game/world/ConstantsManager.h"
#include "game/world/templates/TemplateBoss.h"
#include "game/world/templates/TemplateGear.h"

namespace Ravelnor::CurrentGame {
namespace {

class TipsDialogTest : public DialogScene {
protected:
    UIModalTipsView& tips() { return *hub().TipsView(); }
    std::string header() { return Find<Label>("Interface/Dialogs/Tips/Window/Heading").Text(); }
    std::string text() { return Find<Label>("Interface/Dialogs/Tips/Window/Page/Description").Text(); }

    // Race and class are the first of the constants' lists, so those lists must not be empty. No
    // armour is set here; a test that wants the armour line assigns TemplateGearArmor afterwards.
    TemplateBoss& boss(bool normal, std::string description) {
        auto& made = Make<TemplateBoss>("Boss");
        made.BossName = "Grubnak";
        made.IsNormalEnemy = normal;
        made.Description = std::move(description);
        made.TemplateRace = ConstantsManager::Instance()->TemplateRaces.front();
        made.TemplateClass = ConstantsManager::Instance()->TemplateClasses.front();
        return made;
    }
};

TEST_F(TipsDialogTest, TheDirectorsTipIsShownOnceAndATipWithoutTextLeavesTheLastOne) {
    director().ShowTip(ShowTipType::Raid);
    Play(AnimationsDone);
    ASSERT_TRUE(tips().IsVisible());
    EXPECT_EQ(header(), "Raids");
    EXPECT_TRUE(text().starts_with("Raids are special encounters")) << text();

    Tap("Tips/Window/Okay");
    Play(AnimationsDone);
    EXPECT_FALSE(tips().IsVisible());
    director().ShowTip(ShowTipType::Raid);
    Play(AnimationsDone);
    EXPECT_FALSE(tips().IsVisible()) << "each tip is shown once";

    // Asked of the view directly, past the director. The heading left over from the raid tip shows
    // that the call replaced nothing.
    tips().ShowTip(ShowTipType::Boosts);
    Play(AnimationsDone);
    EXPECT_EQ(header(), "Raids");
}

TEST_F(TipsDialogTest, APressBesideTheWindowClosesItAndOneOnTheTextDoesNot) {
    tips().ShowTip(ShowTipType::Dungeon);
    Play(AnimationsDone);
    // The press on the page comes first, while the window is open, so the later closing can only
    // come from the press beside it.
    Tap("Tips/Window/Page");
    Play(AnimationsDone);
    EXPECT_TRUE(tips().IsVisible());
    TapBeside("Tips");
    Play(AnimationsDone);
    EXPECT_FALSE(tips().IsVisible());
}

TEST_F(TipsDialogTest, AnEnemyIsDescribedByItsTemplatesWithTheLinesItHas) {
    TemplateBoss& plain = boss(true, "");
    std::string described = UIModalTipsView::EnemyDescription(plain);
    EXPECT_TRUE(described.starts_with("- ")) << described;
    EXPECT_EQ(described.find("Grubnak"), std::string::npos) << "an ordinary enemy has no name";
    EXPECT_EQ(described.find(" armor"), std::string::npos) << described;
    EXPECT_TRUE(described.ends_with("\n\n")) << "no description, so it ends with the damage line";
    EXPECT_EQ(std::ranges::count(described, '/'), 2) << described;

    TemplateBoss& armoured = boss(false, "Hits hardest when cornered.");
    auto& plate = Make<TemplateGear>("Plate");
    plate.GearName = AttributeValue::ArmorType_Plate;
    armoured.TemplateGearArmor = plate;
    tips().ShowEnemyTip(armoured);
    Play(AnimationsDone);
    EXPECT_EQ(header(), "Enemy Info");
    EXPECT_TRUE(text().starts_with("- Grubnak - ")) << text();
    // The match spans the end of the armour line, the blank line and the start of the description,
    // so it fixes their order as well as their words.
    EXPECT_NE(text().find(" armor\n\n- Hits hardest when cornered."), std::string::npos) << text();
}

} // namespace
} // namespace Ravelnor::CurrentGame
