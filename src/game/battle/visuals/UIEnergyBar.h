#pragma once

#include "game/battle/visuals/EnergyBar.h"

namespace Ravelnor::Engine {
class Image;
}

namespace Ravelnor::CurrentGame {

/// A bar on a screen, made of two images: HP and rage on the rage panel, and the progress of the loading scene.
/// The fill is scaled, so its pivot belongs at its left end.
class UIEnergyBar : public EnergyBar<Component, Image> {};

} // namespace Ravelnor::CurrentGame
