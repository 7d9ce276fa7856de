#pragma once

#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// What the offline gains dialog opens as it closes.
RAVELNOR_ENUM(OfflineGainsFollowUp, Nothing = 0, RatingPrompt = 1, StarterOffer = 2);

} // namespace Ravelnor::CurrentGame
