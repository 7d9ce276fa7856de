/*
 * Looks up a button's text by the display type's number, so the table and the enum must keep the
 * same order.
 */
#include "framework/gamesystems/unlockables/UnlockDisplayType.h"

#include <array>

namespace Ravelnor::GameSystems {

namespace {

constexpr std::array ButtonTexts{"Unlock",   "Hire",     "Build", "Buy", "Upgrade",  "Train",
                                 "Level Up", "Skill Up", "Add",   "Use", "Watch Ad", "Recruit"};

} // namespace

std::string UnlockDisplayTypeConverter::ToString(UnlockDisplayType displayType) {
    const auto index = static_cast<std::size_t>(displayType);
    // Watch, number 10, gives "Watch Ad"; 12 and above give "Build".
    return index < ButtonTexts.size() ? ButtonTexts[index] : "Build";
}

} // namespace Ravelnor::GameSystems
