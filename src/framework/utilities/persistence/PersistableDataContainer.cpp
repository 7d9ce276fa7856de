#include "framework/utilities/PersistableDataContainer.h"

#include "engine/core/Format.h"
#include "framework/utilities/NumberText.h"

namespace Ravelnor::Utilities {

void PersistableDataContainer::Describe(RecordMembers& members) {
    members.Always("d", Data).Always("cv", CompatibilityVersion).Always("av", AuthoritativeValue);
    members.Always("ts", TimeStamp).Always("_h", Hash);
}

std::string PersistableDataContainer::ChecksumText() const {
    return Format("{}_{}_{}", At(Data.value(), 0), NumberText(AuthoritativeValue), CompatibilityVersion);
}

} // namespace Ravelnor::Utilities
