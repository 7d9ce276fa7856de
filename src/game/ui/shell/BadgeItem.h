#pragma once

#include "framework/utilities/RecordMembers.h"
#include "game/director/screens/BadgeType.h"

#include <string>

namespace Ravelnor::CurrentGame {

/// A "new" marker waiting to be seen: what kind, and which hero, item, quest, portal, boost or chest it is about.
struct BadgeItem {
    CurrentGame::BadgeType BadgeType{};
    std::string Id;

    void Describe(Utilities::RecordMembers& members) { members("0", BadgeType)("1", Id); }
};

} // namespace Ravelnor::CurrentGame
