#pragma once

namespace Ravelnor::Utilities {

/// Lets content name the components of this folder.
void RegisterUtilitiesComponents();

} // namespace Ravelnor::Utilities
