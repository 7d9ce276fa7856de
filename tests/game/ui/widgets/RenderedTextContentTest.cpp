// Every text of the game's content as the player reads it: the rows of upgrades, abilities, heroes, items, boosts and
// products drawn by the row code itself, and the stories, quests, places and bosses that the screens print as they
// stand. A text fails when a placeholder or a sign of the template is left in it, when a value reads as nothing, as a
// zero or as no number at all, or when a number is not written as the game writes numbers. Faults name the object.

#include "engine/canvas/Label.h"
#include "engine/scene/SceneObject.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/gamesystems/quests/QuestLevel.h"
#include "framework/gamesystems/store/IAPManager.h"
#include "framework/utilities/NumberText.h"
#include "game/ui/widgets/EveryRowScene.h"
#include "game/ui/widgets/StringHelpers.h"
#include "game/world/Area.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/templates/TemplateBoss.h"

#include <map>
#include <regex>
#include <set>

namespace Ravelnor::CurrentGame {
namespace {

constexpr std::string_view DisplayId = "1";

struct Rule {
    std::regex Pattern;
    const char* Fault;
};

const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules = [] {
        const auto rule = [](const char* pattern, const char* fault) {
            return Rule{std::regex(pattern, std::regex::icase), fault};
        };
        return std::vector<Rule>{
            {std::regex(R"(\bhp\b)"), "HP in small letters"},
            rule(R"([@$])", "a placeholder is left"),
            rule(R"(\b-?(nan|inf|infinity)\b)", "a number that is not one"),
            rule(R"(max%|maxx )", "a number beyond reckoning"),
            rule(R"((^|[\s(+:,-])(%|x damage))", "a value without its number"),
            rule(R"((^|[^0-9.])[-+]?0(\.0+)?(%|x damage| seconds?\b))", "a value of nothing"),
            rule(R"((^|[^0-9.])1 seconds)", "one second in the plural"),
            rule(R"(\d\.\d{4,})", "more decimals than the game prints"),
            rule(R"(\d[eE][-+]?\d)", "a number in scientific notation"),
            rule(R"(  |[ \t]\n|\n |\s[.,;:!?]|^\s|\s$)", "a blank out of place"),
            rule(R"(\(\s*\)|\[\s*\])", "empty brackets"),
        };
    }();
    return rules;
}

/// What is wrong with a text as shown, or nothing.
std::vector<std::string> FaultsOfText(const std::string& text, bool mayBeEmpty = false) {
    if (text.empty())
        return mayBeEmpty ? std::vector<std::string>{} : std::vector<std::string>{"no words"};
    std::vector<std::string> faults;
    for (const Rule& rule : Rules())
        if (std::regex_search(text, rule.Pattern))
            faults.emplace_back(rule.Fault);
    return faults;
}

class RenderedTextContentTest : public EveryRowScene {
protected:
    void read(const std::string& where, const std::string& text, bool mayBeEmpty = false) {
        ++texts;
        for (const std::string& fault : FaultsOfText(text, mayBeEmpty))
            ADD_FAILURE() << where << ": " << fault << " in \"" << text << "\"";
    }
    /// A blank at the end of a label is not seen.
    void readLabel(const std::string& where, const Ref<Label>& label, bool mayBeEmpty = false) {
        ASSERT_TRUE(label) << where;
        if (!label->Owner().IsActiveSelf())
            return;
        std::string text = label->Text();
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        read(where, text, mayBeEmpty);
    }
    /// Lines that each end in a line break, as the details print them.
    void readLines(const std::string& where, const std::string& lines) {
        std::size_t from = 0;
        for (std::size_t end = lines.find('\n'); end != std::string::npos; end = lines.find('\n', from)) {
            read(where, lines.substr(from, end - from));
            from = end + 1;
        }
        if (from < lines.size())
            read(where, lines.substr(from));
    }
    /// Rows are dropped once read, as a list keeps only what it shows.
    static void drop(UIGenericInfoBarPartial& row) { row.Owner().Destroy(); }

    /// The upgrades of a hero or guardian that are for sale, and a hero's rank abilities and star bonuses, which its
    /// detail lists beside them. What comes of itself, the gifts of race and favour, is counted in the stats alone.
    static UnlockableList upgradesOf(const Leveler& owner, bool isHero) {
        UnlockableList all;
        for (const Ref<Unlockable>& each : owner.GetUnlockables())
            if (!each->AutoUnlock && each->Id != DisplayId)
                all.push_back(each);
        if (isHero && owner.PrestigeLevelers.size() > 1)
            for (const Ref<Unlockable>& each : owner.PrestigeLevelers[1]->GetUnlockables())
                all.push_back(each);
        return all;
    }

    int texts = 0;
};

TEST_F(RenderedTextContentTest, EveryUpgradeAndAbilityReadsInFullInItsRow) {
    std::vector<std::pair<Leveler*, UnlockableList>> lists;
    for (const auto* owners : {&director().Heroes, &director().Guardians})
        for (const Ref<Leveler>& owner : *owners)
            lists.emplace_back(owner.Get(), upgradesOf(*owner, owners == &director().Heroes));
    Leveler& road = GameManager::MainWorldLevel();
    lists.emplace_back(&road, road.GetUnlockables());
    Leveler& essence = *director().EssenceUpgradesLeveler;
    lists.emplace_back(&essence, essence.Unlockables);

    int rows = 0;
    for (auto& [root, upgrades] : lists)
        for (const Ref<Unlockable>& upgrade : upgrades) {
            const std::string where = root->Id + " " + upgrade->Id + " (" + upgrade->Owner().Path() + ")";
            UIGenericInfoBarPartial& row = upgradeRow(*root, *upgrade);
            EXPECT_EQ(row.Kind(), InfoBarType::Upgrade) << where;
            readLabel(where + " name", row.TxtName);
            readLabel(where, row.TxtDescription);
            drop(row);
            ++rows;
        }
    EXPECT_GT(rows, 400);

    // What the heroes' classes hold is copied into every hero; what the foes use is named in the tips.
    std::set<const Unlockable*> read_;
    for (const auto& [root, upgrades] : lists)
        for (const Ref<Unlockable>& upgrade : upgrades)
            read_.insert(upgrade.Get());
    for (const auto& top : Stage().TopObjects())
        for (const Ref<Unlockable>& unlockable : top->GetAllInChildren<Unlockable>(Search::IncludeInactive))
            if (!read_.contains(unlockable.Get()) && !unlockable->Description.empty() && unlockable->Id != DisplayId &&
                !unlockable->Owner().Name.starts_with("Scratch"))
                read(unlockable->Owner().Path(), UIGenericInfoBarPartial::UpgradeDescription(*unlockable));
}

TEST_F(RenderedTextContentTest, EveryHeroItemBoostAndProductReadsInFullInItsRow) {
    for (const Ref<Leveler>& hero : director().Heroes) {
        UIGenericInfoBarPartial& row = newRow([&](UIGenericInfoBarPartial& each) { each.Leveler = hero; });
        for (auto [part, label] :
             {std::pair{"name", row.TxtName}, std::pair{"class", row.TxtClass}, std::pair{"damage", row.TxtDamageType}})
            readLabel(hero->Id + " " + part, label);
        drop(row);
        // The stats tab of its detail lists its bonuses against foes and its resistances.
        const AttributeList bonuses = hero->AttributesComputed();
        readLines(hero->Id + " in its detail", StringHelpers::GetBonusesAgainst(bonuses, true, true, true) +
                                                   StringHelpers::GetBonusesResistance(bonuses, true, true));
    }
    // An item's row shows the bonuses that its copies have unlocked, so each is held first.
    for (const Ref<Leveler>& item : director().Gear) {
        if (item->CurrentLevel == 0)
            item->LevelUp(true);
        UIGenericInfoBarPartial& row = newRow([&](UIGenericInfoBarPartial& each) { each.Leveler = item; });
        EXPECT_EQ(row.Kind(), InfoBarType::Item) << item->Id;
        readLabel(item->Id + " name", row.TxtName);
        // A ward raises a cap, which the row has no words for: its name and picture say what it is.
        readLabel(item->Id, row.TxtDescription, HasValue(item->Attributes, AttributeValue::ItemType_Ward));
        // The gear detail adds up every bonus that the item gives.
        const AttributeList bonuses = item->AttributesComputed();
        readLines(item->Id + " in its detail", StringHelpers::GetBonusesFor(bonuses, true, true, true) +
                                                   StringHelpers::GetBonusesAgainst(bonuses, true, false, true) +
                                                   StringHelpers::GetBonusesResistance(bonuses, false, true));
        drop(row);
    }
    for (const Ref<Leveler>& each : director().Boosts) {
        UIGenericInfoBarPartial& row = boostRow(each->Id);
        readLabel(each->Id + " name", row.TxtName);
        readLabel(each->Id, row.TxtDescription);
        drop(row);
    }
    for (const Ref<IAPProduct>& each : director().IapProducts) {
        UIGenericInfoBarPartial& row = productRow(each->Id);
        readLabel(each->Id + " name", row.TxtName);
        readLabel(each->Id, row.TxtDescription);
        // A pack of gems or portal coins says how many it holds.
        const StatCode goods = each->StatToGive->Code();
        if ((goods == StatCode::Gems || goods == StatCode::ExtraCurrency4) && each->StatToGive->Value() > 1) {
            EXPECT_NE(row.TxtDescription->Text().find(NumberText(each->StatToGive->Value())), std::string::npos)
                << each->Id << " gives " << each->StatToGive->Value() << " but reads \"" << row.TxtDescription->Text()
                << "\"";
        }
        drop(row);
    }
    EXPECT_GT(texts, 300);
}

TEST_F(RenderedTextContentTest, EveryStoryQuestPlaceAndBossReadsAsItStands) {
    // Two things of one name or one story would be taken for each other, or for a slip of the pen.
    std::map<std::string, std::string> names;
    std::map<std::string, std::string> stories;
    const auto once = [](std::map<std::string, std::string>& seen, const std::string& text, const std::string& who) {
        const auto [at, isNew] = seen.emplace(text, who);
        EXPECT_TRUE(isNew || text.empty()) << who << " reads \"" << text << "\" as " << at->second << " does";
    };
    for (const auto* owners : {&director().Heroes, &director().Guardians, &director().Gear, &director().Chests})
        for (const Ref<Leveler>& owner : *owners) {
            const Unlockable* display = owner->GetUnlockableForDisplay();
            ASSERT_TRUE(display) << owner->Id;
            read(owner->Id + " name", owner->ReferenceName);
            read(owner->Id + " story", display->Description);
            once(names, owner->ReferenceName, owner->Id);
            once(stories, display->Description, owner->Id);
        }
    for (const Ref<Leveler>& boost : director().Boosts)
        read(boost->Id + " as it runs", boost->Unlockables.front()->Description);
    // The guardian's dialog words each ascension's bonus.
    for (const Ref<Leveler>& guardian : director().Guardians)
        for (const Ref<Unlockable>& ascension : guardian->PrestigeLevelers.at(0)->GetUnlockables()) {
            const StatModifier& modifier = ascension->StatModifier;
            AttributeList copy = modifier.Attributes.List();
            ASSERT_FALSE(copy.empty()) << guardian->Id << " " << ascension->Id << " gives nothing to word";
            copy.front().StatType = modifier.StatType;
            copy.front().ValueNumber = modifier.Multiple;
            readLines(guardian->Id + " " + ascension->Id,
                      HasName(copy, AttributeName::BonusAgainst)
                          ? StringHelpers::GetBonusesAgainst(copy, true, false, true)
                          : StringHelpers::GetBonusesResistance(copy, false, true));
        }
    for (const Ref<Quest>& quest : director().AllQuests) {
        const std::string who = (quest->ParentLeveler ? quest->ParentLeveler->Id + "/" : "") + quest->Id;
        read(who + " title", quest->QuestName);
        read(who, quest->Description);
        for (const Ref<QuestLevel>& level : quest->QuestLevels)
            read(who + " level", level->Description, true);
    }
    WorldManager& worlds = *WorldManager::Instance();
    std::vector<const World*> all{worlds.World.Get()};
    for (const auto* list : {&worlds.Dungeons, &worlds.Raids, &worlds.ChallengeDungeons})
        for (const Ref<World>& world : *list)
            all.push_back(world.Get());
    for (const World* world : all) {
        read(world->Id + " name", world->ReferenceName);
        read(world->Id + " theme", world->Description, world == worlds.World.Get());
        for (const Ref<Area>& area : world->Areas)
            read(world->Id + " area", area->AreaName);
    }
    SceneObject& bosses = Require(Stage().Find("Library/Bosses", Search::IncludeInactive));
    for (const Ref<TemplateBoss>& boss : bosses.GetAllInChildren<TemplateBoss>(Search::IncludeInactive)) {
        read(boss->Owner().Path() + " name", boss->BossName, boss->IsNormalEnemy);
        read(boss->Owner().Path() + " tip", boss->Description, true);
        once(names, boss->BossName, boss->Owner().Path());
        once(stories, boss->Description, boss->Owner().Path());
    }
}

} // namespace
} // namespace Ravelnor::CurrentGame
