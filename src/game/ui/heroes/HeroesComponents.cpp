/*
 * Registers the component types of the hero and party screens, each under a string equal to its
 * class name. The strings are separate from the C++ names, so renaming a class does not change
 * what it is registered as.
 */
#include "game/ui/heroes/HeroesComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/ui/heroes/UIHeroView.h"
#include "game/ui/heroes/UIRageBarView.h"
#include "game/ui/heroes/UIRagePartial.h"
#include "game/ui/heroes/UISelectLoadoutView.h"
#include "game/ui/heroes/UISlotPartial.h"
#include "game/ui/heroes/UIStatsInfoView.h"

namespace Ravelnor::CurrentGame {

void RegisterHeroesComponents() {
    ComponentTypes::Add<UIHeroView>("UIHeroView");
    ComponentTypes::Add<UISlotPartial>("UISlotPartial");
    ComponentTypes::Add<UISelectLoadoutView>("UISelectLoadoutView");
    ComponentTypes::Add<UIRageBarView>("UIRageBarView");
    ComponentTypes::Add<UIRagePartial>("UIRagePartial");
    ComponentTypes::Add<UIStatsInfoView>("UIStatsInfoView");
}

} // namespace Ravelnor::CurrentGame
