#include "game/ui/heroes/HeroesComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/ui/heroes/UIRageBarView.h"
#include "game/ui/heroes/UIRagePartial.h"
#include "game/ui/heroes/UIStatsInfoView.h"

namespace Ravelnor::CurrentGame {

void RegisterHeroesComponents() {
    ComponentTypes::Add<UIRageBarView>("UIRageBarView");
    ComponentTypes::Add<UIRagePartial>("UIRagePartial");
    ComponentTypes::Add<UIStatsInfoView>("UIStatsInfoView");
}

} // namespace Ravelnor::CurrentGame
