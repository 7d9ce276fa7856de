#include "game/battle/flow/BattleOutcome.h"

#include "game/world/constants/GameConstants.h"

namespace Ravelnor::CurrentGame {

namespace {

// Long enough to see an item land, show its stars and fly off. The game's first boss keeps the player waiting less.
constexpr float PauseAfterItem = 4.5f;
constexpr float PauseAfterFirstBossItem = 3;
constexpr int FirstBossStage = 5;

constexpr float PauseAfterLostRun = GameConstants::TimeDelayNextBattle + 1;
constexpr float WalkOffAfterItem = 1;
constexpr float WalkOffAfterNoItem = 0.25f;

/// How long a portal takes to fill the screen.
constexpr float PortalLead = 1.25f;

} // namespace

EndPacing BattleOutcome::Pacing() const {
    const bool onStage = AreaType == AreaType::Stage;
    const bool inChallenge = AreaType == AreaType::Challenge;

    EndPacing pacing;
    pacing.TimeDelayNextBattle = GameConstants::TimeDelayNextBattle;
    if (!Won && !onStage)
        pacing.TimeDelayNextBattle = PauseAfterLostRun;
    else if (BeatBoss() && ItemSpawned)
        pacing.TimeDelayNextBattle = onStage && Level == FirstBossStage ? PauseAfterFirstBossItem : PauseAfterItem;

    const int levelsPerArea = LevelsPerArea(AreaType);
    if (Won && (inChallenge || (levelsPerArea > 0 && Level % levelsPerArea == 0))) {
        pacing.WalkOffAfter = ItemSpawned ? WalkOffAfterItem : WalkOffAfterNoItem;
        pacing.TimeDelayNextBattle -= *pacing.WalkOffAfter;
    }

    const bool leavesLocation = Won ? inChallenge || (AreaType == AreaType::Raid && Level == MaxLevels) : !onStage;
    if (leavesLocation)
        pacing.PortalAfter = pacing.TimeDelayNextBattle - PortalLead;
    return pacing;
}

} // namespace Ravelnor::CurrentGame
