/*
 * Checks the life of scene objects and components, from loading and cloning to destruction, and
 * the messages for faulty content. Each SceneTest registers Probe and loads the same small family
 * of objects. Probe writes every step it goes through into Diary, and a test takes that text out
 * to compare the order of events since it last looked. Probe's fields cover the kinds of values
 * that loading and cloning must handle: references, lists, nested records, optional and shared
 * ones.
 */
#include "support/GameTest.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Lease.h"
#include "engine/scene/SceneBuilder.h"

#include <gmock/gmock.h>

namespace Ravelnor {
namespace {

using testing::HasSubstr;

// Cross has no number of its own and follows Calm as 11, which the cloning test checks.
RAVELNOR_ENUM(Mood, Null, Calm = 10, Cross);

// Declared ahead because Bond refers to Probe and Probe holds a list of Bonds.
struct Probe;

/// Records what the components of a test go through.
struct Diary : System {
    std::string Text;
    // Returns the text and leaves it empty, so each check sees only what was noted since the one
    // before.
    static std::string Take() { return std::exchange(Runtime::Current().Use<Diary>().Text, {}); }
};

// A record that can hold more of its kind. Only the reference is required; content may leave out
// the other two.
struct Bond {
    Ref<Probe> To;
    std::vector<Bond> Through; ///< records within records, listed before a field of the outer one
    Mood Feeling = Mood::Null;
    void Describe(Fields& fields) { fields.Required("to", To)("through", Through)("feeling", Feeling); }
};

// Its three numbers differ in how they are described: Number can be set by content, Counted is
// only copied to clones, and Forgotten is not described at all, so a clone starts it at 0 again.
struct Probe : Component {
    int Number = 0;
    int Counted = 0;
    int Forgotten = 0;
    Ref<SceneObject> Home;
    std::vector<Ref<Probe>> Friends;
    std::optional<std::vector<Bond>> Bonds;
    std::shared_ptr<std::vector<int>> Shared;
    Event<> OnPoked;

    Probe() { EnableUpdates(); }
    void Describe(Fields& fields) override {
        // Counted is passed without a name, so content has no way to set it.
        fields("number", Number)("home", Home)("friends", Friends)("bonds", Bonds)("shared", Shared).Copied(Counted);
    }
    void Check(ContentCheck& check) const override {
        if (Number < 0)
            check.Fail("number", "must not be negative");
    }
    void note(const char* what) { Runtime::Current().Use<Diary>().Text += what + Name() + " "; }
    void OnCreated() override { note("+"); }
    void OnStart() override { note("start:"); }
    void OnUpdate() override { ++Counted; }
    void OnPause(bool paused) override { note(paused ? "pause:" : "resume:"); }
    void OnDestroyed() override { note("-"); }
};

// Paths start from the object that holds the component: a dot is that object itself, two dots its
// parent, and a leading slash starts at the top of the scene. The star stands for all children,
// but Bare has no Probe, so the friends of A are B, C and Z. C is inactive from the start, and
// what lies in the library serves only as a template.
constexpr std::string_view Family = R"({"objects": [
  {"name": "Library", "library": true, "children": [{"name": "Model", "components": [{"type": "Probe"}]}]},
  {"name": "A", "position": [1, 2],
   "components": [{"type": "Probe", "fields": {"number": 7, "home": ".", "friends": ["./*", "/Z"], "shared": [1],
                                               "bonds": [{"to": "C", "through": [{"to": "B", "feeling": "Calm"}], "feeling": "Cross"}]}}],
   "children": [{"name": "B", "components": [{"type": "Probe", "fields": {"home": "../C", "bonds": []}}]},
                {"name": "C", "active": false, "components": [{"type": "Probe"}]},
                {"name": "Bare"}]},
  {"name": "Z", "components": [{"type": "Probe"}]}]})";

class SceneTest : public GameTest {
protected:
    SceneTest() {
        // The type must be known before the text is loaded, since the text names it.
        ComponentTypes::Add<Probe>("Probe");
        Stage().LoadJson(Family);
    }
    // Finds inactive objects too, as several tests reach for C or for objects they have switched
    // off. The path must exist.
    SceneObject& object(std::string_view path) { return Require(Stage().Find(path, Search::IncludeInactive)); }
};

TEST_F(SceneTest, ComponentsAreCreatedWhenFirstActiveAndStartAfterAllAreCreated) {
    EXPECT_EQ(Diary::Take(), "+A +B +Z ");
    // Z was created by the loading but is switched off before its first frame, so its start has to
    // wait.
    object("Z").SetActive(false);
    Frame();
    EXPECT_EQ(Diary::Take(), "start:A start:B ");

    object("A/C").SetActive(true);
    // Z is not created a second time; only C, active for the first time, and the clone of the
    // template are new.
    object("Z").SetActive(true);
    object("Library/Model").Clone(nullptr);
    EXPECT_EQ(Diary::Take(), "+C +Model ");
    // C goes inactive with its parent before a frame has passed, so it never starts.
    object("A").SetActive(false);
    Play(1);
    Game().SetPaused(true);
    EXPECT_EQ(Diary::Take(), "start:Z start:Model pause:Z pause:Model ");
    // B was updated only in the single frame before A was switched off, Z in each of the 60 frames
    // of the second played since.
    EXPECT_EQ(Find<Probe>("A/B").Counted, 1);
    EXPECT_EQ(Find<Probe>("Z").Counted, 60);
    EXPECT_TRUE(object("Library/Model").IsTemplate());
    // The search passes over the template and the inactive A, although both come earlier in the
    // scene.
    EXPECT_EQ(Stage().FindFirst<Probe>(), &Find<Probe>("Z"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndTakesDescendants) {
    Frame();
    Diary::Take();
    const Ref<Probe> child = Find<Probe>("A/B");
    // B is destroyed for itself and once more with its parent, yet notes its end only once. C
    // notes nothing, because it was never created. Library, Model and Z remain.
    child->Owner().Destroy();
    object("A").Destroy();
    EXPECT_TRUE(child->IsActive());
    Frame();
    EXPECT_EQ(Diary::Take(), "-B -A ");
    EXPECT_EQ(Stage().ObjectCount(), 3);
    Make<Probe>();
    EXPECT_FALSE(child) << "not even when its slot is in use again";
}

TEST_F(SceneTest, ACloneRemapsInnerReferencesAndSharesOuterOnes) {
    Probe& original = Find<Probe>("A");
    original.Counted = original.Forgotten = 3;
    // Handlers must not be copied; if they were, raising the copy's event at the end would fail
    // the test.
    original.OnPoked.Add(original, [] { FAIL(); });
    Probe& copy = Clone(original, &object("Z"));

    EXPECT_EQ(std::tuple(copy.Number, copy.Counted, copy.Forgotten), std::tuple(7, 3, 0));
    EXPECT_EQ(copy.Owner().LocalPosition(), (Vec2{1, 2}));
    EXPECT_EQ(copy.Home, &copy.Owner());
    // B and C lie inside what is cloned, so the copy refers to their copies under Z. Z itself lies
    // outside and stays the same object.
    const std::vector<Ref<Probe>> friends{Find<Probe>("Z/A/B"), Find<Probe>("Z/A/C"), Find<Probe>("Z")};
    EXPECT_EQ(copy.Friends, friends);
    EXPECT_EQ(copy.Bonds->at(0).To, friends[1]);
    EXPECT_EQ(static_cast<int>(copy.Bonds->at(0).Feeling), 11);
    ASSERT_EQ(copy.Bonds->at(0).Through.size(), 1u);
    EXPECT_EQ(copy.Bonds->at(0).Through[0].To, friends[0]);
    EXPECT_EQ(copy.Bonds->at(0).Through[0].Feeling, Mood::Calm);
    // The shared list is equal in content but another object, so a change to the clone's list
    // leaves the original's alone.
    EXPECT_EQ(*copy.Shared, *original.Shared);
    EXPECT_NE(copy.Shared, original.Shared);
    EXPECT_TRUE(friends[0]->Bonds && !friends[1]->Bonds) << "an empty list and a missing one differ";
    copy.OnPoked.Raise();
}

// Ending the use is enough to end the lease; the object is not destroyed and no frame has to pass.
TEST_F(SceneTest, ALeaseEndsWithItsUse) {
    const Lease<Probe> lease = Find<Probe>("Z");
    EXPECT_TRUE(lease);
    object("Z").EndUse();
    EXPECT_FALSE(lease);
}

TEST_F(SceneTest, PlacingAndReparentingSurviveAScaleOfZero) {
    SceneObject& parent = object("A");
    SceneObject& child = object("Z");
    parent.SetLocalScale({2, 2});
    parent.SetLocalRotation(90);
    // A is at (1, 2), so the child is 4 above it. Turned back by 90 degrees that is (4, 0), and
    // divided by the scale of 2 it is (2, 0). The child's own scale is halved to keep its size.
    child.SetPosition({1, 6});
    child.SetParent(&parent, Keep::WorldPlacement);
    EXPECT_LT(Distance(child.LocalPosition(), {2, 0}), 1e-5);
    EXPECT_EQ(child.LocalScale(), (Vec2{0.5, 0.5}));

    // At scale zero all children collapse onto the parent and no local place can be worked out
    // from a world position. Placing and reparenting then keep the old local place, (2, 0), so
    // with the scale restored the child is back at (1, 6).
    parent.SetLocalScale({});
    EXPECT_EQ(child.Position(), parent.Position());
    child.SetPosition({9, 9});
    child.SetParent(&object("A/B"), Keep::WorldPlacement);
    parent.SetLocalScale({2, 2});
    EXPECT_LT(Distance(child.Position(), {1, 6}), 1e-5);
    // The child now lies below A, so putting A under it would close a circle.
    EXPECT_THROW(parent.SetParent(&child, Keep::LocalPlacement), std::logic_error);
}

// Moving B past the end leaves C, Bare, B; moving Bare before the start gives Bare, C, B.
TEST_F(SceneTest, SiblingOrderClamps) {
    object("A/B").SetSiblingIndex(99);
    object("A/Bare").SetSiblingIndex(-1);
    EXPECT_EQ(object("A/Bare").SiblingIndex(), 0);
    EXPECT_EQ(object("A/B").SiblingIndex(), 2);
}

TEST_F(SceneTest, FaultyContentIsReportedWithFileObjectAndField) {
    // Each row has one fault. A problem inside a record is reported with the path down to it, such
    // as the list and then the field. The negative number is refused by the component's own Check,
    // the others by the reading of fields and references.
    const std::pair<std::string, const char*> cases[] = {
        {R"("numbr": 1)", "numbr: there is no such field"},
        {R"("number": 1.5)", "number: expected a whole number"},
        {R"("number": -1)", "number: must not be negative"},
        {R"("home": "../../..")", "home: there is no object at"},
        {R"("friends": [".."])", "friends: \"..\" has no"},
        {R"("bonds": [{}])", "bonds: to: this field is required"},
        {R"("bonds": [{"to": ".", "feeling": "Glad"}])", "bonds: feeling: \"Glad\" is not"},
    };
    for (const auto& [fields, problem] : cases) {
        const std::string scene = R"({"objects": [{"name": "Top", "children": [{"name": "Odd", "source": "odd.yaml:3",
            "components": [{"type": "Probe", "fields": {)" +
                                  fields + "}}]}]}]}";
        EXPECT_THAT(
            [&] { SceneBuilder::FromText(Assets::Current(), scene).Check(); },
            testing::ThrowsMessage<ContentError>(HasSubstr(std::string("odd.yaml:3: Top/Odd: Probe.") + problem)));
    }
}

TEST_F(SceneTest, ABackgroundLoadCanBeHeld) {
    const Ref<SceneLoad> load = Stage().LoadInBackground("TwoObjects");
    // While held, the load stops at its ready mark and the old scene stays in place, however long
    // it takes.
    load->AllowActivation = false;
    Play(1);
    EXPECT_EQ(load->Progress, SceneLoad::ReadyProgress);
    EXPECT_TRUE(Stage().Find("A"));

    load->AllowActivation = true;
    // One frame is enough to swap the scenes. The load itself is gone afterwards, so its reference
    // must not be used any more.
    Frame();
    EXPECT_FALSE(load || Stage().Find("A"));
    EXPECT_TRUE(Stage().Find("Parent/Child"));
    EXPECT_EQ(Stage().Name(), "TwoObjects");
}

} // namespace
} // namespace Ravelnor
