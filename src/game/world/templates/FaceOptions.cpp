/*
 * Ties the content names of a face option to its three fields.
 */
#include "game/world/templates/FaceOptions.h"

#include "engine/scene/Fields.h"

namespace Ravelnor::CurrentGame {

void FaceOptions::Describe(Fields& fields) {
    fields("face", Face)("beard", Beard)("noHelmet", NoHelmet);
}

} // namespace Ravelnor::CurrentGame
