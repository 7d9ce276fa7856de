/*
 * Lists the modifier's fields under their names; the count of attributes goes to Copied without
 * one, as the leveler works it out at initialization.
 */
#include "framework/gamesystems/unlockables/StatModifier.h"

#include "engine/scene/Fields.h"

namespace Ravelnor::GameSystems {

void StatModifier::Describe(Fields& fields) {
    fields("statType", StatType)("attributes", Attributes.Field()).Copied(CountAttributes);
    fields("multiple", Multiple)("modifyCostsOnly", ModifyCostsOnly)("isGlobal", IsGlobal);
    fields("bonusDescription", BonusDescription)("bonusDescriptionSmall", BonusDescriptionSmall);
}

} // namespace Ravelnor::GameSystems
