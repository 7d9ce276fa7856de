/*
 * Builds tags from values or from content text and answers questions about lists of them. A
 * value's number tells its family, which supplies the name when none is given. The list queries
 * differ in how much of an entry they compare, and HasTag alone sets bonuses apart from plain
 * tags.
 */
#include "framework/gamesystems/stats/Attribute.h"

#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"

#include <algorithm>
#include <array>

namespace Ravelnor::GameSystems {

namespace {

constexpr int ValuesPerFamily = 1000;
// Indexed by the thousands of an AttributeValue, so the order follows the blocks of that enum and
// not the numbers of AttributeName. RaceType_Orc is 6250, and 6250 / 1000 = 6 finds Race. A new
// family of values needs its entry at the matching place.
constexpr std::array NameOfFamily{
    AttributeName::Null,     AttributeName::ArmorType,  AttributeName::Class,      AttributeName::DamageType,
    AttributeName::ItemType, AttributeName::ObjectType, AttributeName::Race,       AttributeName::Rarity,
    AttributeName::Size,     AttributeName::Slot,       AttributeName::WeaponType, AttributeName::EffectType,
    AttributeName::Role,     AttributeName::Faction,
};

/// Takes the first word off the text.
std::string_view takeWord(std::string_view& text) {
    // With no space left, find returns npos and the word is the whole text, which leaves the rest
    // empty. Trimming the rest lets words stand several spaces apart.
    const std::string_view word = text.substr(0, text.find(' '));
    text = Trim(text.substr(word.size()));
    return word;
}

template <class Test>
bool any(const AttributeList& attributes, Test test) {
    return std::any_of(attributes.begin(), attributes.end(), test);
}

} // namespace

Attribute::Attribute(AttributeValue value)
    : Name(At(NameOfFamily, static_cast<int>(value) / ValuesPerFamily)), Value(value) {}

std::vector<AttributeValue> Attribute::GetListOfAttributeValues(const AttributeList& attributes) {
    std::vector<AttributeValue> values;
    values.reserve(attributes.size());
    for (const Attribute& attribute : attributes)
        values.push_back(attribute.Value);
    return values;
}

bool Attribute::ValueExists(const std::vector<AttributeValue>& attributeValues, AttributeValue attributeValue) {
    return std::find(attributeValues.begin(), attributeValues.end(), attributeValue) != attributeValues.end();
}

void Attribute::Describe(Fields& fields) {
    fields("name", Name)("value", Value)("statType", StatType);
    fields("valueNumber", ValueNumber)("valueNumberGlobal", ValueNumberGlobal);
}

void Attribute::ReadShorthand(std::string_view text, ContentReader& reader) {
    std::string_view rest = Trim(text);
    std::string_view word = takeWord(rest);
    // A lone word is read as a value, even if it is also a name, as "Null" is. With more words the
    // first may be a name: "BonusFor ClassType_Mage" states one, while in a value followed by a
    // stat type it fails to parse as a name and is kept as the value.
    const std::optional<AttributeName> name = rest.empty() ? std::nullopt : ParseEnum<AttributeName>(word);
    if (name)
        word = takeWord(rest);
    const std::optional<AttributeValue> value = ParseEnum<AttributeValue>(word);
    if (!value)
        reader.Fail("\"" + std::string(word) + "\" in \"" + std::string(text) + "\" is not an attribute value");

    *this = name ? Attribute(*name, *value) : Attribute(*value);
    if (!rest.empty())
        StatType.ReadShorthand(rest, reader);
}

bool HasValue(const AttributeList& attributes, AttributeValue value) {
    return any(attributes, [&](const Attribute& each) { return each.Value == value; });
}

bool HasName(const AttributeList& attributes, AttributeName name) {
    return any(attributes, [&](const Attribute& each) { return each.Name == name; });
}

// Both must match on the same entry. A list with Class ClassType_Warrior and BonusFor
// ClassType_Mage passes HasName for Class and HasValue for the mage, yet has no Class
// ClassType_Mage.
bool HasAttribute(const AttributeList& attributes, AttributeName name, AttributeValue value) {
    return any(attributes, [&](const Attribute& each) { return each.Name == name && each.Value == value; });
}

// A unit with BonusAgainst RaceType_Orc is not an orc itself, though HasValue would find the
// value.
bool HasTag(const AttributeList& attributes, AttributeValue value) {
    return any(attributes, [&](const Attribute& each) { return each.Value == value && !each.IsBonus(); });
}

int StarsOf(const AttributeList& attributes) {
    constexpr std::array Stars{
        AttributeValue::RarityType_Stars_1, AttributeValue::RarityType_Stars_2, AttributeValue::RarityType_Stars_3,
        AttributeValue::RarityType_Stars_4, AttributeValue::RarityType_Stars_5, AttributeValue::RarityType_Stars_6,
    };
    // Counting upwards returns the lowest match, so tags for 2 and 5 stars give 2. Star values
    // outside the array, such as RarityType_Stars_7, are not looked for and give 0 on their own.
    for (int stars = 1; stars <= Count(Stars); ++stars)
        if (HasValue(attributes, At(Stars, stars - 1)))
            return stars;
    return 0;
}

} // namespace Ravelnor::GameSystems
