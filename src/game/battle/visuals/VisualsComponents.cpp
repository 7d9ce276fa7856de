/*
 * Enters the battle's visual components in the ComponentTypes registry, each under a string equal
 * to its class name.
 */
#include "game/battle/visuals/VisualsComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/battle/visuals/AssetInfoAbility.h"
#include "game/battle/visuals/Background.h"
#include "game/battle/visuals/FieldFraming.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/battle/visuals/UIEnergyBar.h"
#include "game/battle/visuals/WorldEnergyBar.h"

namespace Ravelnor::CurrentGame {

void RegisterVisualsComponents() {
    // Content finds a component by this string, so a class can be renamed freely, but a changed
    // string cuts off content that names the old one.
    ComponentTypes::Add<AssetInfoAbility>("AssetInfoAbility");
    ComponentTypes::Add<Background>("Background");
    ComponentTypes::Add<FieldFraming>("FieldFraming");
    ComponentTypes::Add<RenderManager>("RenderManager");
    ComponentTypes::Add<SpellEffect>("SpellEffect");
    ComponentTypes::Add<UIEnergyBar>("UIEnergyBar");
    ComponentTypes::Add<WorldEnergyBar>("WorldEnergyBar");
}

} // namespace Ravelnor::CurrentGame
