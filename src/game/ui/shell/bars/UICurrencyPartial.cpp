#include "game/ui/shell/bars/UICurrencyPartial.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/ui/UIAnimator.h"
#include "framework/utilities/DoubleExtensions.h"

namespace Ravelnor::CurrentGame {

namespace {
constexpr Vec2 IconRestScale = {1, 1};
}

void UICurrencyPartial::Describe(Fields& fields) {
    UIPartialView::Describe(fields);
    fields.Required("icon", Icon).Required("txtAmount", txtAmount)("stat", Stat);
}

void UICurrencyPartial::Initialize() {
    if (IsInitialized)
        return;
    UIPartialView::Initialize();
    // A stat type's icon is a picture alone; the image keeps its authored tint.
    if (Stat->StatType && Stat->StatType->Icon)
        Icon->Picture = Stat->StatType->Icon;
    Stat->OnValueChanged.Add(*this, &UICurrencyPartial::statChanged);
}

void UICurrencyPartial::Refresh() {
    // A pulse still running is first ended at its rest scale, so the icon never drifts from it.
    UI::UIAnimator::ClickButton(Icon->Owner(), UI::UIEase::ButtonClick3, IconRestScale);
    txtAmount->SetText(DoubleExtensions::ToStringShort(Stat->Value(), false));
}

void UICurrencyPartial::statChanged(GameSystems::Stat& /*stat*/, double /*oldValue*/, double /*newValue*/) {
    RefreshIfVisible();
}

} // namespace Ravelnor::CurrentGame
