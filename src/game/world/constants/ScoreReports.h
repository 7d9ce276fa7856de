#pragma once

#include "framework/utilities/PlatformUtility.h"
#include "game/Rules.h"
#include "game/world/constants/GameIdentifiers.h"

#include <cstdint>
#include <span>

namespace Ravelnor::CurrentGame::ScoreReports {

using Identifier = GameIdentifiers::Id (*)();

/// What each edition calls one score: a statistic's name on the portal, a leaderboard's id on each phone.
struct Leaderboard {
    const char* OnPortal;
    Identifier OnIOS;
    Identifier OnAndroid;
};

/// An achievement of the Android games service, earned once a count reaches its own.
struct Achievement {
    double Count;
    Identifier Id;
};

/// To the portal in the browser edition, or to the games service of a phone while the player is signed in to it; the
/// other editions keep no scores. Nothing waits for an answer, and nothing is kept for later.
void ReportScore(GamePlatform edition, const Leaderboard& leaderboard, std::int64_t score);

/// On Android while signed in, every achievement whose count is reached, in the order given: those earned before are
/// reported again.
void ReportAchievements(GamePlatform edition, std::span<const Achievement> ladder, double count);

} // namespace Ravelnor::CurrentGame::ScoreReports
