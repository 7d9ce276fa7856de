// Choosing a unit's templates from lists of values, with every draw fixed by the test.

#include "game/world/units/TemplateChoice.h"
#include "game/battle/TestAbility.h"
#include "game/world/templates/TemplateClass.h"
#include "game/world/templates/TemplateGear.h"
#include "game/world/templates/TemplateRace.h"
#include "support/ProgressionTest.h"

namespace Ravelnor::CurrentGame {
namespace {

using Values = std::vector<Tag>;

constexpr Tag Orc = Tag::RaceType_Orc, Dwarf = Tag::RaceType_Dwarf, Frost = Tag::RaceType_Frost,
              Fire = Tag::RaceType_Fire, Warrior = Tag::ClassType_Warrior, Wizard = Tag::ClassType_Wizard,
              Ice = Tag::DamageType_Ice, Flame = Tag::DamageType_Fire, Plate = Tag::ArmorType_Plate,
              Cloth = Tag::ArmorType_Cloth, Red = Tag::ItemSubType_Red, Blue = Tag::ItemSubType_Blue;

/// A game whose only templates are these, in this order.
class TemplateChoiceTest : public ProgressionTest {
protected:
    TemplateChoiceTest() {
        for (const auto& [race, variant] : std::vector<std::pair<Tag, Tag>>{
                 {Orc, Frost}, {Orc, Tag::Null}, {Dwarf, Fire}, {Dwarf, Frost}, {Dwarf, Tag::Null}}) {
            TemplateRace& each = Make<TemplateRace>("Race");
            each.RaceName = race;
            each.RaceSubType = variant;
            Races.push_back(each);
        }
        for (const auto& [name, element] :
             std::vector<std::pair<Tag, Tag>>{{Warrior, Tag::Null}, {Wizard, Ice}, {Wizard, Flame}}) {
            TemplateClass& each = Make<TemplateClass>("Class");
            each.ClassName = name;
            each.DamageSubType = element;
            Classes.push_back(each);
        }
        for (const auto& [name, variant, stars] : std::vector<std::tuple<Tag, Tag, int>>{{Plate, Red, 0},
                                                                                         {Plate, Red, 2},
                                                                                         {Plate, Red, 5},
                                                                                         {Plate, Red, 2},
                                                                                         {Plate, Tag::Null, 0},
                                                                                         {Plate, Tag::Null, 4},
                                                                                         {Cloth, Blue, 3}}) {
            TemplateGear& each = Make<TemplateGear>("Gear");
            each.GearName = name;
            each.GearSubType = variant;
            each.Stars = stars;
            Gears.push_back(each);
        }
    }

    /// The index in its list of what was chosen, or -1 for none; and exactly these draws must be made.
    template <class Template, class Choose>
    static int Chosen(const std::vector<Ref<Template>>& all, const std::vector<float>& draws, Choose choose) {
        NextDraws(draws);
        const std::uint64_t before = Random::Current().Draws();
        const Template* chosen = choose();
        EXPECT_EQ(Random::Current().Draws() - before, draws.size());
        for (int i = 0; i < Count(all); ++i)
            if (all[i].Get() == chosen)
                return i;
        return -1;
    }

    int Race(const std::vector<float>& draws, const Values& values) const {
        return Chosen(Races, draws, [&] {
            return ChooseRace({Races, &TemplateRace::RaceName, &TemplateRace::RaceSubType}, values);
        });
    }
    int Class(const std::vector<float>& draws, const Values& values) const {
        return Chosen(Classes, draws, [&] {
            return ChooseClass({Classes, &TemplateClass::ClassName, &TemplateClass::DamageSubType}, values);
        });
    }
    int Gear(const std::vector<float>& draws, const Values& values, const Values& variants, int stars) const {
        return Chosen(Gears, draws, [&] {
            return ChooseGear({Gears, &TemplateGear::GearName, &TemplateGear::GearSubType}, values, variants, stars);
        });
    }

    std::vector<Ref<TemplateRace>> Races;
    std::vector<Ref<TemplateClass>> Classes;
    std::vector<Ref<TemplateGear>> Gears;
};

TEST_F(TemplateChoiceTest, AVariantIsChosenAmongThoseOfTheDrawnRace) {
    // Frost names no race: it is dropped and the draw made again, but it stays a variant to choose
    EXPECT_EQ(Race({0.9f, 0.5f}, {Orc, Frost}), 0);
    EXPECT_EQ(Race({0.1f}, {Orc, Frost}), 0);
    EXPECT_EQ(Race({0.5f}, {Orc}), 1);                      // the plain race
    EXPECT_EQ(Race({0.1f, 0.9f}, {Dwarf, Frost, Fire}), 2); // two variants: a draw, in list order
    EXPECT_EQ(Race({0.1f, 0.1f}, {Dwarf, Frost, Fire}), 3);
    EXPECT_EQ(Race({0.1f}, {Orc, Fire}), 1); // Orc has no Fire, so it is the plain Orc
    EXPECT_EQ(Race({0.1f, 0.1f}, {Frost, Tag::Empty}), -1);
}

TEST_F(TemplateChoiceTest, AClassWithoutTheListedElementFallsBackToItsPlainOrFirstTemplate) {
    EXPECT_EQ(Class({0.1f}, {Wizard, Ice}), 1);
    EXPECT_EQ(Class({0.1f}, {Wizard}), 1); // no plain wizard: the first
    EXPECT_EQ(Class({0.9f}, {Tag::DamageType_Poison, Warrior}), 0);
    EXPECT_EQ(Class({0.1f, 0.99f}, {Wizard, Ice, Flame}), 2);
    EXPECT_EQ(Class({0.5f}, {Tag::Empty}), -1);
    ASSERT_FALSE(Messages.empty());
    EXPECT_EQ(Messages.back(), "templateClass is null. className = Null, damageSubType = Null: NULL");
}

TEST_F(TemplateChoiceTest, ARaceThrowsBackTheClassesItDoesNotAllowAndAtLastChoosesItsOwn) {
    TemplateRace& orc = *Races[1];
    orc.AllowedClasses = {Tag::Empty, Wizard};
    const auto forOrc = [&](const std::vector<float>& draws, const Values& offered) {
        return Chosen(Classes, draws, [&] {
            return ChooseClassForRace({Classes, &TemplateClass::ClassName, &TemplateClass::DamageSubType}, orc,
                                      offered);
        });
    };
    EXPECT_EQ(forOrc({0.1f, 0.1f}, {Warrior, Wizard, Ice}), 1); // warrior, thrown back, then the icy wizard
    // Only an element is left once the warrior is thrown back: the race's own wizard, without the element
    EXPECT_EQ(forOrc({0.1f, 0.5f}, {Warrior, Ice}), 1);
    EXPECT_EQ(forOrc({0.5f, 0.5f}, {Warrior}), 1);
}

TEST_F(TemplateChoiceTest, GearIsTheBestLookWithinTheStarsOrElseTheFewestStars) {
    // The variant is drawn first, then the name, then among the looks
    EXPECT_EQ(Gear({0.1f, 0.1f, 0.9f}, {Plate}, {Red}, 3), 3); // the two of 2 stars, in registry order
    EXPECT_EQ(Gear({0.1f, 0.1f, 0.1f}, {Plate}, {Red}, 3), 1);
    EXPECT_EQ(Gear({0.1f, 0.1f, 0.1f}, {Plate}, {Red}, 9), 2);
    EXPECT_EQ(Gear({0.1f, 0.1f, 0.1f}, {Plate}, {Red}, 1), 0);
    EXPECT_EQ(Gear({0.1f, 0.1f, 0.99f}, {Plate}, {Red}, AnyGearStars), 3);
    EXPECT_EQ(Gear({0.9f, 0.1f, 0.99f}, {Plate}, {Red, Blue}, 0), 5); // no blue plate: any plain one
    EXPECT_EQ(Gear({0.1f, 0.1f}, {Plate}, {}, 3), 4);                 // no variants: the plain one within the stars
    EXPECT_EQ(Gear({0.1f, 0.1f, 0.1f}, {Cloth}, {Blue}, 0), 6);       // all have more stars: the fewest
    EXPECT_EQ(Gear({0.1f, 0.1f}, {Cloth}, {Red}, 5), -1);             // neither the variant nor a plain one
}

} // namespace
} // namespace Ravelnor::CurrentGame
