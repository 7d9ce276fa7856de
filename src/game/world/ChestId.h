#pragma once

namespace Ravelnor::CurrentGame {

/// The ids of the chest kinds, compared exactly. Battles drop the seven normal ones, from the lowest to the highest;
/// the store sells the three premium ones.
namespace ChestId {

inline constexpr const char* Stars0 = "chest_01";
inline constexpr const char* Stars1 = "chest_02";
inline constexpr const char* Stars2 = "chest_03";
inline constexpr const char* Stars3 = "chest_04";
inline constexpr const char* Stars4 = "chest_05";
inline constexpr const char* Stars5 = "chest_06";
inline constexpr const char* Stars6 = "chest_07";
inline constexpr const char* Premium1 = "chest_10";
inline constexpr const char* Premium2 = "chest_11";
inline constexpr const char* Premium3 = "chest_12";

inline constexpr const char* Normal[] = {Stars0, Stars1, Stars2, Stars3, Stars4, Stars5, Stars6};
inline constexpr const char* Premium[] = {Premium1, Premium2, Premium3};

} // namespace ChestId
} // namespace Ravelnor::CurrentGame
