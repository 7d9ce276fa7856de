// The words of an upgrade's description. Designers write a template such as "Raises @ATTNAME@ @BYAMOUNT@ @WHO@
// @DURATION@." and the placeholders are filled from the unlockable's modifier, timers and the effect it sets off, one
// after the other in a fixed order, each on the text that the one before left.

#include "engine/core/Strings.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/NumberText.h"
#include "framework/utilities/Timer.h"
#include "game/ui/widgets/StringHelpers.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"

namespace Ravelnor::CurrentGame {

namespace {

using Kind = PercentageShowType;

/// The percentage by which the modifier changes its stat, and the sign it reads with. A shorter cool-down is the
/// faster attack, so a factor above 1 on it reads as a cut.
struct Change {
    std::string Sign;
    std::string Percent;
};

Change changeOf(const Unlockable& unlockable) {
    const double m = unlockable.GetStatModifierMultiple(0);
    if (m == 0)
        return {"", DoubleExtensions::ToStringPercent(0.0, Kind::Increase)};
    if (unlockable.StatModifier.StatType.Code() == StatCode::CoolDownTime)
        return {m > 1 ? "-" : "+", DoubleExtensions::ToStringPercent(1 / m, m > 1 ? Kind::Decrease : Kind::Increase)};
    return {m > 1   ? "+"
            : m < 1 ? "-"
                    : "",
            DoubleExtensions::ToStringPercent(m, m > 1 ? Kind::Increase : Kind::Decrease)};
}

bool has(const Unlockable& unlockable, AttributeValue value) {
    return HasValue(unlockable.StatModifier.Attributes, value);
}

std::string byAmount(const Unlockable* unlockable) {
    return unlockable ? "by " + changeOf(*unlockable).Percent : "";
}

std::string damage(const Unlockable* unlockable) {
    if (!unlockable)
        return "";
    const double m = unlockable->GetStatModifierMultiple(0);
    if (has(*unlockable, AttributeValue::EffectType_Heal))
        return DoubleExtensions::ToStringPercent(m, Kind::Actual) + " max HP";
    return DoubleExtensions::ToStringShort(m, false) + "x damage";
}

std::string statWord(const Unlockable& unlockable) {
    const StatType* type = unlockable.StatModifier.StatType.Get();
    return type ? StringHelpers::StatWord(*type) : "";
}

std::string statName(const Unlockable& unlockable) {
    const StatType* type = unlockable.StatModifier.StatType.Get();
    return type ? ToLower(type->StatName) : "";
}

/// The lines of its bonus tags, with the authored factor on the first tag. The unlockable's own list is left alone.
std::string bonusLines(const Unlockable& unlockable) {
    const StatModifier& modifier = unlockable.StatModifier;
    AttributeList copy = modifier.Attributes;
    if (copy.empty())
        return "";
    copy.front().StatType = modifier.StatType;
    (modifier.IsGlobal ? copy.front().ValueNumberGlobal : copy.front().ValueNumber) = modifier.Multiple;
    return StringHelpers::GetBonusesAgainst(copy, true, true, false) +
           StringHelpers::GetBonusesResistance(copy, true, false);
}

std::string who(const Unlockable& unlockable) {
    const bool buff = has(unlockable, AttributeValue::EffectType_Buff);
    const bool debuff = has(unlockable, AttributeValue::EffectType_Debuff);
    const bool self = has(unlockable, AttributeValue::DamageType_SelfTarget);
    const bool many = has(unlockable, AttributeValue::DamageType_MultipleTarget);
    if (buff)
        return self ? "for this hero" : many ? "for all heroes" : "for a hero";
    if (debuff)
        return many ? "for all enemies" : "for a single enemy";
    return unlockable.StatModifier.IsGlobal ? "for all heroes" : "for this hero";
}

std::string seconds(const Timer& timer) {
    return NumberText(timer.DefaultDuration);
}

/// "over 10 seconds" for what hurts or heals over time, "for 10 seconds" for the rest. Without a duration the
/// placeholder goes with the blank before it; an effect that is missing altogether takes every one with it.
std::string withDuration(const std::string& text, const std::string& placeholder, const Unlockable* unlockable) {
    if (!unlockable)
        return ReplaceAll(ReplaceAll(text, " " + placeholder, ""), placeholder, "");
    const Ref<Timer>& duration = unlockable->TimerInfo.DurationTimer;
    if (!duration)
        return ReplaceAll(text, " " + placeholder, "");
    const bool overTime =
        has(*unlockable, AttributeValue::EffectType_Damage) || has(*unlockable, AttributeValue::EffectType_Heal);
    return ReplaceAll(text, placeholder, std::string(overTime ? "over " : "for ") + seconds(*duration) + " seconds");
}

} // namespace

std::string UIGenericInfoBarPartial::UpgradeDescription(const GameSystems::Unlockable& unlockable) {
    const GameSystems::Unlockable* triggered = unlockable.TriggersUnlockable.Get();
    std::string text = unlockable.Description;
    const auto fill = [&text](std::string_view placeholder, const auto& words) {
        if (text.find(placeholder) != std::string::npos)
            text = ReplaceAll(text, placeholder, words());
    };

    fill("@NEWLINE@", [] { return std::string("\n"); });
    fill("@AMOUNT@", [&] {
        const Change change = changeOf(unlockable);
        return change.Sign + change.Percent;
    });
    fill("@BYAMOUNT@", [&] { return byAmount(&unlockable); });
    fill("@TRIGGERBYAMOUNT@", [&] { return byAmount(triggered); });
    fill("@DAMAGE@", [&] { return damage(&unlockable); });
    fill("@TRIGGERDAMAGE@", [&] { return damage(triggered); });
    fill("@ATT@", [&] { return statWord(unlockable); });
    fill("@ATTSPECIAL@", [&] { return bonusLines(unlockable); });
    fill("@ATTNAME@", [&] { return statName(unlockable); });
    fill("@WHO@", [&] { return who(unlockable); });
    text = withDuration(text, "@DURATION@", &unlockable);
    text = withDuration(text, "@TRIGGERDURATION@", triggered);
    if (const Ref<Timer>& coolDown = unlockable.TimerInfo.CoolDownTimer)
        text = ReplaceAll(text, "@COOLDOWN@", seconds(*coolDown) + " second CD");
    else
        text = ReplaceAll(text, " @COOLDOWN@", "");
    return ReplaceAll(text, "..", ".");
}

} // namespace Ravelnor::CurrentGame
