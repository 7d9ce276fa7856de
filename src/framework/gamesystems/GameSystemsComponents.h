#pragma once

namespace Ravelnor::GameSystems {

/// Lets content name the components of the progression model.
void RegisterGameSystemsComponents();

} // namespace Ravelnor::GameSystems
