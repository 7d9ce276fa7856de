/*
 * Drags faces between the slots of the hero list with hand-made pointer events and checks where
 * the party then has its heroes. The fixture fills three slots; dragTo plays a whole drag, while
 * tests that look at a drag halfway send the begin, drag and end events themselves. Results are
 * read from the party through at, and from the slots for what the player sees. The last tests turn
 * to the guardian's slot, 800, and to which changes of health redraw a slot.
 */
#include "HeroScreens.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "game/ui/shell/MainView.h"
#include "game/ui/shell/dialogs/UIModalGuardianView.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {
namespace {

class FormationTest : public HeroScreens {
protected:
    FormationTest() {
        // Slots 200, 300 and 600 are taken. The tests count on 500 and 700 being empty.
        hire("HU1", 200);
        hire("HE1", 300);
        hire("HD2", 600);
        view().Refresh();
        Play(0.1);
    }

    // An empty slot gives an empty string, so tests can compare without a check for null.
    std::string at(int battleSlot) {
        PartyMember* member = party().GetPartyMemberAtHomeSlot(battleSlot);
        return member ? member->Leveler->Id : "";
    }

    /// The middle of a slot on the screen.
    Vec2 centreOf(int battleSlot) { return RectTransform::Of(slot(battleSlot).Owner()).ScreenRect().Center(); }

    /// Picks the face up, holds it where its drop point is the given one, and lets go.
    void dragTo(int from, Vec2 drop) {
        UISlotPartial& dragged = slot(from);
        dragged.OnBeginDrag({centreOf(from), {}, centreOf(from)});
        // The face is carried above the finger, so the finger is put lower by that offset to bring
        // the face to the drop point: with an offset of 10, a drop at height 200 takes a finger at
        // 190.
        dragged.OnDrag({drop - Vec2{0, dragged.TouchOffset()}, {}, centreOf(from)});
        dragged.OnEndDrag({drop, {}, centreOf(from)});
    }
    void dragTo(int from, int to) { dragTo(from, centreOf(to)); }

    static bool shown(const Ref<Label>& label) { return label->Owner().IsActiveSelf(); }
};

TEST_F(FormationTest, AFaceDroppedOnAnEmptySlotMovesItsHeroThere) {
    EXPECT_TRUE(shown(slot(500).TxtBattleSlot));
    EXPECT_FALSE(shown(slot(300).TxtBattleSlot));
    dragTo(300, 500);
    EXPECT_EQ(at(500), "HE1");
    EXPECT_EQ(at(300), "");
    EXPECT_TRUE(shown(slot(300).TxtBattleSlot));
    EXPECT_FALSE(shown(slot(500).TxtBattleSlot));
    // The icon travelled during the drag and must lie at its usual place within its slot again.
    EXPECT_EQ(slot(500).Icon->Owner().LocalPosition(), slot(300).Icon->Owner().LocalPosition());
}

TEST_F(FormationTest, TwoLivingHeroesChangePlacesButAFallenOneStays) {
    dragTo(300, 200);
    EXPECT_EQ(at(200), "HE1");
    EXPECT_EQ(at(300), "HU1");

    kill(hero("HE1"));
    // HE1 now lies fallen in 200 and the living HU1 is dragged onto it. A fallen hero as the
    // target blocks the exchange.
    dragTo(300, 200);
    EXPECT_EQ(at(200), "HE1");
    EXPECT_EQ(at(300), "HU1");
}

TEST_F(FormationTest, AFallenHeroCannotBeDraggedAndShowsFaded) {
    kill(hero("HD2"));
    EXPECT_FLOAT_EQ(slot(600).Icon->Tint.A, 0.3f) << "its death reached the shown slot";
    dragTo(600, 500);
    EXPECT_EQ(at(600), "HD2");
    // The same vertical pull is asked of three slots: a fallen hero's and an empty one refuse it,
    // a living hero's takes it as a drag.
    EXPECT_FALSE(slot(600).IsDrag({0, 50}));
    EXPECT_FALSE(slot(700).IsDrag({0, 50})) << "an empty slot leaves the press to the list";
    EXPECT_TRUE(slot(300).IsDrag({0, 50}));
}

TEST_F(FormationTest, ADropCountsFourUnitsAroundASlot) {
    const Rect box = RectTransform::Of(slot(500).Owner()).ScreenRect();
    // Three units past the right edge is still within the margin of four.
    dragTo(300, Vec2{box.Max.X + 3, box.Center().Y});
    EXPECT_EQ(at(500), "HE1");
    dragTo(500, Vec2{box.Max.X + 4.5f, box.Center().Y});
    EXPECT_EQ(at(500), "HE1") << "outside: nothing moves";
}

TEST_F(FormationTest, ThePortraitFaceIsHeldAboveTheFinger) {
    const float scale = Find<Canvas>("Interface").ScaleFactor();
    EXPECT_FLOAT_EQ(slot(300).TouchOffset(), 10 * scale);
    UISlotPartial& dragged = slot(300);
    dragged.OnBeginDrag({centreOf(300), {}, centreOf(300)});
    // The icon goes to the pointer plus its movement, 100 + 2 across and 100 + 3 up, and the touch
    // offset comes on top of the height.
    dragged.OnDrag({{100, 100}, {2, 3}, centreOf(300)});
    EXPECT_NEAR(dragged.Icon->Owner().Position().X, 102, 0.01);
    EXPECT_NEAR(dragged.Icon->Owner().Position().Y, 103 + 10 * scale, 0.01);
    EXPECT_EQ(dragged.Icon->Owner().Parent(), &view().Owner()) << "above every slot while it is carried";
    // Ends the drag, so that the icon is not left hanging under the view.
    dragged.OnEndDrag({{100, 100}, {}, centreOf(300)});
}

TEST_F(FormationTest, ADropAfterTheHeroLeftThePartyIsIgnored) {
    UISlotPartial& dragged = slot(300);
    dragged.OnBeginDrag({centreOf(300), {}, centreOf(300)});
    // HE1 leaves in the middle of its drag and HE3 takes the same slot. The drop must not move
    // HE3, though it stands where the drag began.
    party().Remove(hero("HE1"), false, true);
    hire("HE3", 300);
    dragged.OnDrag({centreOf(500) - Vec2{0, dragged.TouchOffset()}, {}, centreOf(300)});
    dragged.OnEndDrag({centreOf(500), {}, centreOf(300)});
    EXPECT_EQ(at(300), "HE3");
    EXPECT_EQ(at(500), "");
}

TEST_F(FormationTest, HidingTheListMidDragEndsTheDragAndTheFormationFollowsTheParty) {
    UISlotPartial& dragged = slot(300);
    dragged.OnBeginDrag({centreOf(300), {}, centreOf(300)});
    ASSERT_TRUE(dragged.BeingDragged);
    hub().ShowMainView(MainView::Quests);
    Play(0.3);
    EXPECT_FALSE(dragged.BeingDragged);
    EXPECT_EQ(dragged.Icon->Owner().Parent(), &dragged.Owner());
    // The release arrives after the drag was already ended by hiding the list, and must have no
    // effect.
    dragged.OnEndDrag({centreOf(500), {}, centreOf(300)});
    EXPECT_EQ(at(300), "HE1");

    hub().ShowMainView(MainView::Heroes);
    Play(0.3);
    // Moved through the party and not by a drag: the slot must follow without a call to Refresh.
    party().ChangeBattleSlot(*party().GetPartyMemberAtHomeSlot(300), 500);
    EXPECT_EQ(slot(500).PartyMember->Leveler->Id, "HE1") << "the formation is not frozen";
}

TEST_F(FormationTest, TheGuardiansSlotIsDimmedWithoutAGuardianAndOpensItsDialog) {
    EXPECT_FLOAT_EQ(slot(800).Container->Tint.A, 0.5f);
    slot(800).OnPointerClick({});
    EXPECT_FALSE(hub().GuardianView()->IsVisible());

    Leveler& guardian = *director().Guardians.front();
    // No refresh is asked for here either; the slot has to brighten from the change in the
    // guardians' party.
    director().GuardiansActive->Add(guardian, BattleSlot::Guardian, true, true);
    EXPECT_FLOAT_EQ(slot(800).Container->Tint.A, 1.0f) << "full again once a guardian stands there";
    EXPECT_FLOAT_EQ(slot(800).Icon->Tint.A, 1.0f);
    slot(800).OnPointerClick({});
    Play(0.3);
    EXPECT_TRUE(hub().GuardianView()->IsVisible());
    EXPECT_EQ(hub().GuardianView()->Leveler().Get(), &guardian);
    EXPECT_EQ(hub().GuardianView()->TxtHeader->Text(), "Guardian Info");
}

TEST_F(FormationTest, InTheChallengeDungeonTheGuardiansSlotStaysEmptyAndDimmed) {
    director().GuardiansActive->Add(*director().Guardians.front(), BattleSlot::Guardian, true, true);
    WorldManager& world = *WorldManager::Instance();
    const std::string home = world.CurrentLocation;
    // The guardian is still active; the location alone must empty the slot. It is set directly, so
    // the view is refreshed by hand.
    world.CurrentLocation = "areachall_01";
    view().Refresh();
    EXPECT_FALSE(slot(800).PartyMember);
    EXPECT_FLOAT_EQ(slot(800).TxtBattleSlot->Tint.A, 0.5f);
    slot(800).OnPointerClick({});
    Play(0.3);
    EXPECT_FALSE(hub().GuardianView()->IsVisible());
    world.CurrentLocation = home;
}

TEST_F(FormationTest, AHeroLosingSomeHealthLeavesItsSlotAlone) {
    Stat& hp = *FindStat(hero("HE1").StatsGlobal(), StatCode::HP);
    // 0.9 is neither the full 1.0 nor the faded 0.3, so finding it unchanged after half the health
    // is lost proves that the slot was not redrawn. Death must redraw it, to 0.3.
    slot(300).Icon->Tint.A = 0.9f; // a mark that a refresh would wipe
    hp.SetValue(hp.Value() / 2, true, true);
    EXPECT_FLOAT_EQ(slot(300).Icon->Tint.A, 0.9f);
    hp.SetValue(0, true, true);
    EXPECT_FLOAT_EQ(slot(300).Icon->Tint.A, 0.3f);
}

} // namespace
} // namespace Ravelnor::CurrentGame
