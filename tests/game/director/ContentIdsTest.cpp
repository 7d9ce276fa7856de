// The names and ids by which the rules tell kinds of content apart. A leveler's curves come from its reference name,
// and a misspelt one quietly gets the default curves; the director gathers heroes, guardians, gear, chests and boosts
// by the prefix of their ids, and quietly leaves out one that lacks it. Faults name the object.

#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/director/DirectorTest.h"

#include <set>

namespace Ravelnor::CurrentGame {
namespace {

constexpr std::string_view CurveNames[] = {"World Leveler",
                                           "Dungeon World Leveler",
                                           "Raid World Leveler",
                                           "Challenge World Leveler",
                                           "Ability Leveler",
                                           "Ability Leveler Costs Only",
                                           "Essence Upgrades Upgrade Leveler",
                                           "Hero Stars Prestige Leveler",
                                           "Guardian Stars Prestige Leveler",
                                           "Hero Rank Prestige Leveler",
                                           "Raid Rank Prestige Leveler",
                                           "Gear Stars Prestige Leveler",
                                           "Unique Gear Stars Prestige Leveler",
                                           "Enemy Stars Prestige Leveler"};

struct Kind {
    std::string_view Folder;
    std::string_view Prefix;
};
constexpr Kind Kinds[] = {{"Heroes", "h"},        {"Guardians", "gu"}, {"Gear", "ge"},
                          {"Gear Enemies", "ge"}, {"Chests", "ch"},    {"Boosts", "b"}};
constexpr std::string_view OtherPrefixes[] = {"enemy"};

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name;
    for (const SceneObject* parent = object.Parent(); parent && parent->Parent(); parent = parent->Parent())
        path = parent->Name + "/" + path;
    return path;
}

TEST_F(DirectorTest, EveryLevelerNamesKnownCurvesAndHasTheIdPrefixOfItsKindAndNoOther) {
    // The levelers of each kind's folder, nested ones too, and their own levelers may have any id.
    std::set<const SceneObject*> kindRoots;
    for (const Kind& kind : Kinds) {
        SceneObject& folder =
            Require(Stage().Find("Game Objects/" + std::string(kind.Folder), Search::IncludeInactive));
        for (const auto& child : folder.Children()) {
            const Leveler* leveler = child->Get<Leveler>();
            if (!leveler)
                continue;
            kindRoots.insert(child.get());
            EXPECT_TRUE(ToLower(leveler->Id).starts_with(kind.Prefix))
                << PathOf(*child) << ": \"" << leveler->Id << "\" lacks the prefix \"" << kind.Prefix << "\"";
        }
    }
    const auto withinAKind = [&kindRoots](const SceneObject& object) {
        for (const SceneObject* at = &object; at; at = at->Parent())
            if (kindRoots.contains(at))
                return true;
        return false;
    };

    for (const auto& top : Stage().TopObjects())
        for (const Ref<Leveler>& leveler : top->GetAllInChildren<Leveler>(Search::IncludeInactive)) {
            const std::string where = PathOf(leveler->Owner()) + " (\"" + leveler->Id + "\")";
            const std::string& name = leveler->ReferenceName;
            if (name.ends_with("Leveler") || name.ends_with("Leveler Costs Only")) {
                EXPECT_NE(std::find(std::begin(CurveNames), std::end(CurveNames), name), std::end(CurveNames))
                    << where << " names curves that do not exist: " << name;
            }
            if (withinAKind(leveler->Owner()))
                continue;
            const std::string id = ToLower(leveler->Id);
            for (const Kind& kind : Kinds)
                EXPECT_FALSE(id.starts_with(kind.Prefix)) << where << " passes for one of " << kind.Folder;
            for (std::string_view prefix : OtherPrefixes)
                EXPECT_FALSE(id.starts_with(prefix) && leveler->Owner().Name != "Default Enemy")
                    << where << " passes for an enemy";
        }
}

} // namespace
} // namespace Ravelnor::CurrentGame
