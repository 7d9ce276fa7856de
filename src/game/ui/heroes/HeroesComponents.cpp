#include "game/ui/heroes/HeroesComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/ui/heroes/UIHeroView.h"
#include "game/ui/heroes/UISelectLoadoutView.h"
#include "game/ui/heroes/UISlotPartial.h"

namespace Ravelnor::CurrentGame {

void RegisterHeroesComponents() {
    ComponentTypes::Add<UIHeroView>("UIHeroView");
    ComponentTypes::Add<UISlotPartial>("UISlotPartial");
    ComponentTypes::Add<UISelectLoadoutView>("UISelectLoadoutView");
}

} // namespace Ravelnor::CurrentGame
