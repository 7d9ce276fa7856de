#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {
class Party;
}

namespace Ravelnor::CurrentGame {

/// A guardian's strength, and its ascensions bought with raid coins.
class UIModalGuardianView : public UI::UIView {
public:
    Ref<Party> HeroesActive;
    Ref<Party> GuardiansActive;
    const std::vector<Ref<Stat>>* Currencies = nullptr;

    /// Binds the guardian and opens on its Info tab; the hand goes to the spot when the player leaves.
    void ShowGuardian(Leveler& guardian, bool newGuardian, int showHandSpot);

    void Describe(Fields& fields) override;
};

} // namespace Ravelnor::CurrentGame
