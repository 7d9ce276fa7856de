#pragma once

#include "engine/Engine.h"
#include "engine/canvas/Actions.h"

namespace Ravelnor::Engine {
class Label;
}

namespace Ravelnor::UI {
class UIView;
}

namespace Ravelnor::CurrentGame {
class UIGenericIconPartial;
class UIGenericInfoBarPartial;
} // namespace Ravelnor::CurrentGame

namespace Ravelnor {

/// Fills a list with rows for the game's first heroes, priced in its currencies, and a strip with icons of heroes and
/// guardians, copied from the templates as the screens copy them, and shows them in its view. Its buttons choose how
/// many levels a tap buys, as the hero list's do, and a row counts as one of the party's while its hero is in it.
class RowShelf : public Component, public ActionProvider {
public:
    Ref<UI::UIView> View;
    Ref<CurrentGame::UIGenericInfoBarPartial> Row;
    Ref<CurrentGame::UIGenericIconPartial> Icon;
    Ref<SceneObject> Rows;
    Ref<SceneObject> Icons;
    int HeroRows = 6;
    int HeroIcons = 4;
    /// Tells the party's levels, the gold held and the gold spent, so that a script can see what a tap did.
    Ref<Label> Summary;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    void SetBuyCount(int count);

protected:
    void OnStart() override;

private:
    Routine fill();
    void refreshRows();
    Routine count();

    std::vector<Ref<CurrentGame::UIGenericInfoBarPartial>> rows;
    int buyCount = 1;
};

} // namespace Ravelnor
