#pragma once

#include "framework/gamesystems/stats/SharedAttributes.h"

namespace Ravelnor::GameSystems {

/// The effect of an unlockable: a factor on one stat or cost of its leveler. With attributes it acts through the
/// leveler's attribute bonuses instead, unless it belongs to a temporary effect. Copies share the attribute list.
struct StatModifier {
    StatTypeRef StatType;
    SharedAttributes Attributes;

    /// How many of the attributes take part in bonuses. The leveler counts them when it initializes.
    int CountAttributes = 0;

    float Multiple = 0; ///< 0 and 1 change nothing
    bool ModifyCostsOnly = false;
    bool IsGlobal = false; ///< the factor goes into the global value, which other levelers take up
    std::string BonusDescription;
    std::string BonusDescriptionSmall;

    void Describe(Fields& fields);
};

} // namespace Ravelnor::GameSystems
