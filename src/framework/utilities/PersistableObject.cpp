/*
 * Ties the scene names of a saveable component to its identity and save flag.
 */
#include "framework/utilities/PersistableObject.h"

#include "engine/scene/Fields.h"

namespace Ravelnor::Utilities {

void PersistableObject::Describe(Fields& fields) {
    fields("referenceName", ReferenceName)("id", Id)("needsPersist", NeedsPersist);
}

} // namespace Ravelnor::Utilities
