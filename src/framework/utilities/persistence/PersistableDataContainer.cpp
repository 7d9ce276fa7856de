/*
 * Defines the JSON form of the saved document and the text its checksum is computed from.
 */
#include "framework/utilities/PersistableDataContainer.h"

#include "engine/core/Format.h"
#include "framework/utilities/NumberText.h"

#include <nlohmann/json.hpp>

namespace Ravelnor::Utilities {

void DocumentEntry::ReadJson(const Json& json) {
    IsText = json.is_string();
    // Anything but a string is kept as raw JSON, so JsonText can return it without adding quotes.
    Text = IsText ? json.get<std::string>() : json.dump();
}

std::string DocumentEntry::JsonText() const {
    return IsText ? RecordMembers::ToJson(Text) : Text;
}

void PersistableDataContainer::Describe(RecordMembers& members) {
    members.Always("d", Data).Always("cv", CompatibilityVersion).Always("av", AuthoritativeValue);
    members.Always("ts", TimeStamp).Always("_h", Hash);
}

std::string PersistableDataContainer::ChecksumText() const {
    // Data must be set. Changing this format would make existing documents fail their check.
    return Format("{}_{}_{}", At(Data.value(), 0).Text, NumberText(AuthoritativeValue), CompatibilityVersion);
}

} // namespace Ravelnor::Utilities
