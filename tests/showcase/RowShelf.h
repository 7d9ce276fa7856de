#pragma once

#include "engine/Engine.h"

namespace Ravelnor::UI {
class UIView;
}

namespace Ravelnor::CurrentGame {
class UIGenericIconPartial;
class UIGenericInfoBarPartial;
} // namespace Ravelnor::CurrentGame

namespace Ravelnor {

/// Fills a list with rows for the game's first heroes, priced in its currencies, and a strip with icons of heroes and
/// guardians, copied from the templates as the screens copy them, and shows them in its view.
class RowShelf : public Component {
public:
    Ref<UI::UIView> View;
    Ref<CurrentGame::UIGenericInfoBarPartial> Row;
    Ref<CurrentGame::UIGenericIconPartial> Icon;
    Ref<SceneObject> Rows;
    Ref<SceneObject> Icons;
    int HeroRows = 6;
    int HeroIcons = 4;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Routine fill();
};

} // namespace Ravelnor
