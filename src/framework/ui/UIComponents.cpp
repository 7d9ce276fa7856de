/*
 * Registers six component classes under the text names by which content refers to them; a class
 * can be renamed freely, but a changed string no longer matches content that uses the old one.
 */
#include "framework/ui/UIComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/ui/IgnoreClick.h"
#include "framework/ui/UIAnimator.h"
#include "framework/ui/UIAnimatorGroup.h"
#include "framework/ui/UIFitInParent.h"
#include "framework/ui/UIPartialView.h"
#include "framework/ui/UIView.h"

namespace Ravelnor::UI {

void RegisterUIComponents() {
    ComponentTypes::Add<IgnoreClick>("IgnoreClick");
    ComponentTypes::Add<UIAnimator>("UIAnimator");
    ComponentTypes::Add<UIAnimatorGroup>("UIAnimatorGroup");
    ComponentTypes::Add<UIFitInParent>("UIFitInParent");
    ComponentTypes::Add<UIPartialView>("UIPartialView");
    ComponentTypes::Add<UIView>("UIView");
}

} // namespace Ravelnor::UI
