#pragma once

namespace Ravelnor::CurrentGame {

/// The six main views, by the numbers that buttons and callers pass around as plain integers.
struct MainView {
    static constexpr int Heroes = 1;
    static constexpr int Upgrades = 2;
    static constexpr int Gear = 3;
    static constexpr int Portal = 4;
    static constexpr int Quests = 5;
    static constexpr int Store = 6;
};

} // namespace Ravelnor::CurrentGame
