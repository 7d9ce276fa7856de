#pragma once

namespace Ravelnor::Services {

/// Lets content name the panels of the local services.
void RegisterServicesComponents();

} // namespace Ravelnor::Services
