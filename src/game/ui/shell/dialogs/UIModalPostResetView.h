#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {
class Party;
}

namespace Ravelnor::CurrentGame {

/// After a renewal: the shards it paid, and the offer to rank the heroes with them.
class UIModalPostResetView : public UI::UIView {
public:
    Ref<Party> HeroesActive;
    const std::vector<Ref<Leveler>>* Heroes = nullptr;
    const std::vector<Ref<Stat>>* GameStats = nullptr;
    const std::vector<Ref<Stat>>* Currencies = nullptr;
    double ShardsGained = 0;
    /// Presented when the dialog closes; kept until replaced.
    Ref<Leveler> NextActiveGuardian;

    void Describe(Fields& fields) override;
};

} // namespace Ravelnor::CurrentGame
