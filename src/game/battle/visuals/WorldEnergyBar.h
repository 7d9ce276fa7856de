#pragma once

#include "framework/gamesystems/looks/UnitBar.h"
#include "game/battle/visuals/EnergyBar.h"

namespace Ravelnor::Engine {
class WorldLabel;
}

namespace Ravelnor::CurrentGame {

/// The bar over a unit. It also carries the unit's floating texts: damage, healing, and the names of effects.
class WorldEnergyBar : public EnergyBar<UnitBar, SpriteRenderer> {
public:
    static constexpr const char* TextPool = "FloatingText";

    Event<WorldEnergyBar&, double> OnFillChanged;

    void Describe(Fields& fields) override;

    /// With a delay of 0 the text rises and fades; with any other it stands still for that long.
    WorldLabel& ShowText(std::string text, Color color, float yOffset, float destroyDelay);

protected:
    void OnCreated() override;

private:
    void fillChanged() override { OnFillChanged.Raise(*this, FillPercentage()); }

    Ref<WorldLabel> txtInfo; // the hidden template of the floating texts
};

/// A unit's bar; empty when it has none.
Ref<WorldEnergyBar> EnergyBarOf(Leveler& unit);

} // namespace Ravelnor::CurrentGame
