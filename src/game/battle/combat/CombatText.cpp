/*
 * Turns what has happened to a unit into a short word or number and floats it over that unit. The
 * Show functions pick text, colour and height, and all of them end in show, which hands the text
 * to the unit's WorldEnergyBar. The words come from constant tables that are searched front to
 * back, so the order of the effect table decides which word wins. No state is kept between calls.
 */
#include "game/battle/combat/CombatText.h"

#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/DoubleExtensions.h"
#include "game/battle/visuals/WorldEnergyBar.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {
namespace {

// Texts that come together start at different heights.
constexpr float EffectWordOffset = 0.035f;
// The word "critical!" is written at offset 0, so the number that comes with it has to start
// elsewhere.
constexpr float CriticalNumberOffset = 0.04f;

/// The resistance stats are a thousand apart.
constexpr int ResistanceCodeStep = 1000;

/// The first kind that an ability has speaks for it. Buffs and debuffs take their word from their stat.
constexpr std::pair<AttributeValue, EffectWord> EffectWords[] = {
    {AttributeValue::EffectType_Stun, {"stunned!", true}},
    {AttributeValue::EffectType_Dispel, {"dispelled!", true}},
    {AttributeValue::EffectType_Debuff, {"", true}},
    {AttributeValue::EffectType_Bleeding, {"bleeding!", true}},
    {AttributeValue::EffectType_Blinded, {"blinded!", true}},
    {AttributeValue::EffectType_Cursed, {"cursed!", true}},
    {AttributeValue::EffectType_Weakened, {"weakened!", true}},
    {AttributeValue::EffectType_Blessed, {"blessed!", false}},
    {AttributeValue::EffectType_Enraged, {"enraged!", false}},
    {AttributeValue::EffectType_Protected, {"protected!", false}},
    {AttributeValue::EffectType_Cure, {"cured!", false}},
    {AttributeValue::EffectType_ClearDOT, {"cleansed!", false}},
    {AttributeValue::EffectType_Buff, {"", false}},
};

// An empty text means that nothing is shown for that direction of the stat.
struct StatWords {
    StatCode Code;
    std::string_view Buff;
    std::string_view Debuff;
};
// The side is picked by whether the effect is harmful, not by the sign of the change, so a helpful
// CoolDownTime effect reads "haste!" and a harmful one "slowed!".
constexpr StatWords WordsByStat[] = {
    {StatCode::Damage, "+damage!", "-damage!"},       {StatCode::HP, "+HP!", "-HP!"},
    {StatCode::CoolDownTime, "haste!", "slowed!"},    {StatCode::RageGenMultiple, "+rage!", ""},
    {StatCode::CritDamageBonus, "+crit damage!", ""}, {StatCode::CriticalChance, "+crit %!", ""},
    {StatCode::EvadeChance, "+evade %!", ""},
};

constexpr std::pair<AttributeValue, std::string_view> ResistWords[] = {
    {AttributeValue::DamageType_Physical, "physical"}, {AttributeValue::DamageType_Magical, "magic"},
    {AttributeValue::DamageType_Light, "light"},       {AttributeValue::DamageType_Dark, "dark"},
    {AttributeValue::DamageType_Fire, "fire"},         {AttributeValue::DamageType_Ice, "ice"},
    {AttributeValue::DamageType_Water, "water"},       {AttributeValue::DamageType_Earth, "earth"},
    {AttributeValue::DamageType_Wind, "wind"},         {AttributeValue::DamageType_Poison, "poison"},
    {AttributeValue::DamageType_Energy, "energy"},     {AttributeValue::WeaponType_Ranged, "ranged"},
    {AttributeValue::WeaponType_Melee, "melee"},       {AttributeValue::WeaponType_Piercing, "piercing"},
    {AttributeValue::WeaponType_Slashing, "slashing"}, {AttributeValue::WeaponType_Bludgeoning, "bludgeon"},
};

// The table goes first; resistances are then recognised by their number alone, so a new one inside
// the range needs no row.
std::string_view wordForStat(StatCode code, bool isHarmful) {
    for (const StatWords& words : WordsByStat)
        if (words.Code == code)
            return isHarmful ? words.Debuff : words.Buff;
    const int number = static_cast<int>(code);
    // This leans on the order of StatCode. Within the range only multiples of 1000 count, so a
    // code that ends in 250 gives no word.
    const bool isResistance = code >= StatCode::ResistanceLight && code <= StatCode::ResistanceBludgeoning &&
                              number % ResistanceCodeStep == 0;
    return isResistance && !isHarmful ? "+resist!" : "";
}

// A unit without an energy bar drops the text silently, so callers need not check for one.
void show(Leveler& leveler, const std::string& text, Color color, float yOffset = 0) {
    if (const Ref<WorldEnergyBar> bar = EnergyBarOf(leveler))
        bar->ShowText(text, color, yOffset, 0);
}

void showNumber(Leveler& leveler, char sign, double amount, Color color, bool isCritical) {
    show(leveler, sign + DoubleExtensions::ToStringShort(amount), color, isCritical ? CriticalNumberOffset : 0);
}

} // namespace

// The search stops at the first kind that matches, even if its word turns out empty. Stun with
// Debuff gives "stunned!". Debuff on CoolDownTime gives "slowed!". Debuff with Bleeding on
// CriticalChance gives nothing, because Debuff stands before Bleeding and that stat has no harmful
// word.
EffectWord GetEffectWord(EffectKinds effectTypes, StatCode statCode) {
    for (const auto& [kind, word] : EffectWords)
        if (effectTypes.Has(kind))
            return word.Text.empty() ? EffectWord{wordForStat(statCode, word.IsHarmful), word.IsHarmful} : word;
    return {};
}

std::string_view GetResistText(AttributeValue damageType) {
    for (const auto& [type, word] : ResistWords)
        if (type == damageType)
            return word;
    return {};
}

// Goes by the declared kinds only, so an effect kind stored under another attribute name brings up
// no word.
void ShowEffectText(Leveler& leveler, const Unlockable& unlockable) {
    const EffectWord word = GetEffectWord(EffectKinds::DeclaredBy(unlockable), unlockable.StatModifier.StatType.Code());
    if (!word.Text.empty())
        show(leveler, std::string(word.Text),
             word.IsHarmful ? ConstantsManager::ColorDebuffEffect : ConstantsManager::ColorBuffEffect,
             EffectWordOffset);
}

void ShowEvadeText(Leveler& leveler) {
    show(leveler, "evade!", ConstantsManager::ColorEvade);
}

// For a type without a word the text is an empty first line followed by "immune!".
void ShowResistText(Leveler& leveler, AttributeValue resistDamageType) {
    show(leveler, std::string(GetResistText(resistDamageType)) + "\nimmune!", ConstantsManager::ColorResist);
}

void ShowDamageText(Leveler& leveler, double taken, bool isCritical) {
    if (isCritical)
        show(leveler, "critical!", ConstantsManager::ColorCriticalDamage);
    showNumber(leveler, '-', taken, ConstantsManager::ColorCriticalDamage, isCritical);
}

// A critical heal raises its number as a critical blow does, but writes no extra word.
void ShowHealText(Leveler& leveler, double healed, bool isCritical) {
    showNumber(leveler, '+', healed, ConstantsManager::ColorEvade, isCritical);
}

} // namespace Ravelnor::CurrentGame
