/*
 * Works out one amount of experience and pours it into the guardian level by level. The cap of the
 * ascension is checked once, before anything is worked out.
 */
#include "game/battle/flow/GuardianXp.h"

#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "game/battle/combat/GuardianAid.h"
#include "game/battle/party/Party.h"
#include "game/world/ConstantsManager.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

/// By the number of heroes who share the guardian's faction.
constexpr std::array FactionMultiples{1.0, 1.25, 1.5, 1.75, 2.0, 3.0};

double factionMultiple(const Leveler& guardian, const Party& heroes) {
    int followers = 0;
    for (const Ref<Leveler>& hero : heroes.Levelers())
        if (IsAlignedWithGuardian(*hero, &guardian))
            ++followers;
    // The last entry serves all larger counts: no followers give 1.0, three give 1.75, and five or
    // more give 3.0.
    return At(FactionMultiples, std::min(followers, Count(FactionMultiples) - 1));
}

} // namespace

void DoGuardianXp(Leveler& guardian, const Party& heroes, const Leveler& worldLevel) {
    const int ascension = At(guardian.PrestigeLevelers, 0)->CurrentLevel;
    if (guardian.CurrentLevel >= ConstantsManager::GetMaximumLevelForGuardianAscension(ascension))
        return;

    const double bonus = ConstantsManager::Instance()->BonusGuardianMultipleXP->StatGlobal().ValueComputedGlobal();
    // With two followers, a bonus of 1, a base level of 100 and a current level of 20, this is 1.5
    // * 1 * 120 = 180.
    double amount = factionMultiple(guardian, heroes) * bonus *
                    (static_cast<double>(worldLevel.BaseLevelForCurveStats) + worldLevel.CurrentLevel);
    while (amount > 0 && guardian.CurrentLevel < guardian.MaxLevels) {
        // AddXP returns what was taken up, and the rest carries over to the next level. A refused
        // level-up has to end the loop, or the remainder would never run out.
        amount -= AddXP(guardian, amount);
        if (amount > 0 && !guardian.LevelUp(true))
            break;
    }
}

} // namespace Ravelnor::CurrentGame
