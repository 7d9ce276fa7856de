#pragma once

namespace Ravelnor::UI {

/// Lets content name the components of this folder.
void RegisterUIComponents();

} // namespace Ravelnor::UI
