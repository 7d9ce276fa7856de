#pragma once

#include "framework/gamesystems/stats/AttributeName.h"
#include "framework/gamesystems/stats/AttributeValue.h"
#include "framework/gamesystems/stats/StatTypeRef.h"

namespace Ravelnor::GameSystems {

struct Attribute;
using AttributeList = std::vector<Attribute>;

/// A tag on a unit, item, ability, stat or quest. Under one of the three bonus names it is a bonus for, against or as
/// resistance to whatever carries its value.
///
/// Content can give it as one text: `RaceType_Orc` takes the name of the value's family, `BonusFor ClassType_Mage`
/// states the name, and `BonusResistance DamageType_Fire ResistanceFire` adds a stat type.
struct Attribute {
    AttributeName Name = AttributeName::Null;
    AttributeValue Value = AttributeValue::Null;
    StatTypeRef StatType;         ///< the quantity that a bonus acts on
    double ValueNumber = 1;       ///< the factor from the owner's own modifiers
    double ValueNumberGlobal = 1; ///< the factor with the global ones

    Attribute() = default;
    Attribute(AttributeName name, AttributeValue value, StatTypeRef statType = {})
        : Name(name), Value(value), StatType(statType) {}

    /// A plain tag, under the name of the value's family.
    explicit Attribute(AttributeValue value);

    /// The stat type and the factors take no part.
    bool operator==(const Attribute& other) const { return Name == other.Name && Value == other.Value; }

    bool IsBonus() const {
        return Name == AttributeName::BonusFor || Name == AttributeName::BonusResistance ||
               Name == AttributeName::BonusAgainst;
    }

    static std::vector<AttributeValue> GetListOfAttributeValues(const AttributeList& attributes);
    static bool ValueExists(const std::vector<AttributeValue>& attributeValues, AttributeValue attributeValue);

    void Describe(Fields& fields);
    void ReadShorthand(std::string_view text, ContentReader& reader);
};

/// Whether the list holds an attribute with this value, under any name.
bool HasValue(const AttributeList& attributes, AttributeValue value);
bool HasName(const AttributeList& attributes, AttributeName name);
bool HasAttribute(const AttributeList& attributes, AttributeName name, AttributeValue value);

/// Whether it holds the value as a tag of its own, and not as the scope of a bonus.
bool HasTag(const AttributeList& attributes, AttributeValue value);

/// The fewest stars, from 1 to 6, that it is tagged with; 0 for none.
int StarsOf(const AttributeList& attributes);

} // namespace Ravelnor::GameSystems
