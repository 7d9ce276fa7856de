/*
 * Hands the authored center to a Fields visitor under its key.
 */
#include "game/world/Battlefield.h"

#include "engine/scene/Fields.h"

namespace Ravelnor::CurrentGame {

void Battlefield::Describe(Fields& fields) {
    fields("center", Center);
}

} // namespace Ravelnor::CurrentGame
