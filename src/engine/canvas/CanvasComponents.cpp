/*
 * Gives the screen components, and the label that stands in the world, the names that content
 * calls them by. RegisterEngineComponents runs this as its last step, so a program that calls that
 * one has these too.
 */
#include "engine/canvas/CanvasComponents.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CoversWorldOverlay.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ListLayout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/SafeArea.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/WorldLabel.h"

namespace Ravelnor::Engine {

// Bases such as CanvasElement and Control get no name here, for they serve the listed types. Add
// is given the type itself, so each entry needs its header included above.
void RegisterCanvasComponents() {
    ComponentTypes::Add<Button>("Button");
    ComponentTypes::Add<Canvas>("Canvas");
    ComponentTypes::Add<CanvasGroup>("CanvasGroup");
    ComponentTypes::Add<CoversWorldOverlay>("CoversWorldOverlay");
    ComponentTypes::Add<GridLayout>("GridLayout");
    ComponentTypes::Add<Image>("Image");
    ComponentTypes::Add<Label>("Label");
    ComponentTypes::Add<ListLayout>("ListLayout");
    ComponentTypes::Add<RectTransform>("RectTransform");
    ComponentTypes::Add<SafeArea>("SafeArea");
    ComponentTypes::Add<ScrollView>("ScrollView");
    ComponentTypes::Add<Toggle>("Toggle");
    ComponentTypes::Add<WorldLabel>("WorldLabel");
}

} // namespace Ravelnor::Engine
