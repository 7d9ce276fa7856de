// Every text of the game's scene that a row fills in: each placeholder must be one that the rows know and must find
// what it reads, so that nothing of the template is left on screen, and every bonus must have words. Faults name the
// object.

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/utilities/Timer.h"
#include "game/director/DirectorTest.h"
#include "game/ui/widgets/StringHelpers.h"

#include <map>
#include <set>

namespace Ravelnor::CurrentGame {
namespace {

constexpr std::string_view AllHeroes = "for all heroes";

enum class Needs { Nothing, Stat, Trigger, TriggerStat, Bonus, Duration, TriggerDuration, CoolDown };

const std::map<std::string, Needs, std::less<>> Placeholders = {
    {"@NEWLINE@", Needs::Nothing},   {"@AMOUNT@", Needs::Stat},
    {"@BYAMOUNT@", Needs::Stat},     {"@TRIGGERBYAMOUNT@", Needs::TriggerStat},
    {"@DAMAGE@", Needs::Nothing},    {"@TRIGGERDAMAGE@", Needs::Trigger},
    {"@ATT@", Needs::Stat},          {"@ATTSPECIAL@", Needs::Bonus},
    {"@ATTNAME@", Needs::Stat},      {"@WHO@", Needs::Nothing},
    {"@DURATION@", Needs::Duration}, {"@TRIGGERDURATION@", Needs::TriggerDuration},
    {"@COOLDOWN@", Needs::CoolDown}};

/// The words of one bonus tag as the rows and the gear detail print them, with the modifier's stat and factor.
std::string WordsOf(const Attribute& tag, const StatModifier& modifier) {
    Attribute bonus = tag;
    bonus.StatType = modifier.StatType;
    (modifier.IsGlobal ? bonus.ValueNumberGlobal : bonus.ValueNumber) = modifier.Multiple;
    const AttributeList one{bonus};
    return StringHelpers::GetBonusesAgainst(one, true, true, false) +
           StringHelpers::GetBonusesResistance(one, true, false) + StringHelpers::GetBonusesFor(one, true, false, true);
}

/// Words made of a tag's name that has none of its own keep its underscores, and a tag without a name reads as nothing.
bool HasWords(const std::string& words) {
    return !words.empty() && words.find('_') == std::string::npos;
}

/// A timed placeholder without its timer is taken away only together with the blank before it.
bool Vanishes(std::string_view text, std::string_view placeholder) {
    for (std::size_t at = text.find(placeholder); at != std::string_view::npos; at = text.find(placeholder, at + 1))
        if (at == 0 || text[at - 1] != ' ')
            return false;
    return true;
}

std::vector<std::string> FaultsOf(const Unlockable& unlockable) {
    std::vector<std::string> faults;
    const std::string& text = unlockable.Description;
    const StatModifier& modifier = unlockable.StatModifier;
    const Unlockable* trigger = unlockable.TriggersUnlockable.Get();
    for (std::size_t at = text.find('@'); at != std::string::npos;) {
        const std::size_t end = text.find('@', at + 1);
        if (end == std::string::npos) {
            faults.push_back("a lone @");
            break;
        }
        const std::string placeholder = text.substr(at, end - at + 1);
        at = text.find('@', end + 1);
        const auto known = Placeholders.find(placeholder);
        if (known == Placeholders.end()) {
            faults.push_back(placeholder + " is no placeholder");
            continue;
        }
        bool met = true;
        switch (known->second) {
        case Needs::Nothing: break;
        case Needs::Stat: met = static_cast<bool>(modifier.StatType); break;
        case Needs::Trigger: met = trigger; break;
        case Needs::TriggerStat: met = trigger && trigger->StatModifier.StatType; break;
        case Needs::Bonus:
            met = !modifier.Attributes.empty() && HasWords(WordsOf(modifier.Attributes[0], modifier));
            break;
        case Needs::Duration: met = unlockable.TimerInfo.DurationTimer || Vanishes(text, placeholder); break;
        case Needs::TriggerDuration:
            met = trigger && (trigger->TimerInfo.DurationTimer || Vanishes(text, placeholder));
            break;
        case Needs::CoolDown: met = unlockable.TimerInfo.CoolDownTimer || Vanishes(text, placeholder); break;
        }
        if (!met)
            faults.push_back(placeholder + " finds nothing to say");
    }
    // A bonus line for all heroes already says so.
    const bool saysWho = text.find("@WHO@") != std::string::npos && modifier.IsGlobal &&
                         !HasValue(modifier.Attributes, AttributeValue::EffectType_Buff) &&
                         !HasValue(modifier.Attributes, AttributeValue::EffectType_Debuff);
    if (saysWho && text.find("@ATTSPECIAL@") != std::string::npos && !modifier.Attributes.empty() &&
        WordsOf(modifier.Attributes[0], modifier).find(AllHeroes) != std::string::npos)
        faults.push_back("it says \"" + std::string(AllHeroes) + "\" twice");
    return faults;
}

TEST_F(DirectorTest, EveryDescriptionFindsWhatItsPlaceholdersReadAndEveryBonusHasWords) {
    int read = 0;
    std::set<std::string> used;
    for (const auto& top : Stage().TopObjects())
        for (const Ref<Unlockable>& unlockable : top->GetAllInChildren<Unlockable>(Search::IncludeInactive)) {
            const std::string where = unlockable->Owner().Path();
            for (const std::string& fault : FaultsOf(*unlockable))
                ADD_FAILURE() << where << ": " << fault << " in \"" << unlockable->Description << "\"";
            for (const Attribute& tag : unlockable->StatModifier.Attributes) {
                const bool isBonus = tag.Name == AttributeName::BonusAgainst || tag.Name == AttributeName::BonusFor ||
                                     tag.Name == AttributeName::BonusResistance;
                if (isBonus && unlockable->StatModifier.StatType && !HasWords(WordsOf(tag, unlockable->StatModifier)))
                    ADD_FAILURE() << where << ": the bonus " << EnumName(tag.Name) << " " << EnumName(tag.Value)
                                  << " reads \"" << WordsOf(tag, unlockable->StatModifier) << "\"";
            }
            read += !unlockable->Description.empty();
            for (const auto& [placeholder, needs] : Placeholders)
                if (unlockable->Description.find(placeholder) != std::string::npos)
                    used.insert(placeholder);
        }
    EXPECT_GT(read, 300);
    for (const auto& [placeholder, needs] : Placeholders)
        EXPECT_TRUE(used.contains(placeholder)) << "no text reads " << placeholder;
}

} // namespace
} // namespace Ravelnor::CurrentGame
