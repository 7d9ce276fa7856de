#pragma once

#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

class TemplateBoss;

/// A boss that takes the place of the usual one at one level of one world, until it has been beaten.
struct SpecialBosses {
    std::string WorldId;
    int Level = 0;
    Ref<CurrentGame::TemplateBoss> TemplateBoss;
    bool BossAlone = false;

    void Describe(Fields& fields);
};

} // namespace Ravelnor::CurrentGame
