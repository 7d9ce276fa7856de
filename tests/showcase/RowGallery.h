#pragma once

#include "engine/Engine.h"

namespace Ravelnor::Engine {
class Label;
}

namespace Ravelnor::UI {
class UIView;
}

namespace Ravelnor::CurrentGame {
class UIGenericInfoBarPartial;
}

namespace Ravelnor {

/// Fills a list with upgrade rows in each of their states (for sale, waiting for a level or a rank, in force, a level
/// to buy, no level left) and item rows chosen and not, copied from the row template as their screens copy them.
/// With a price given, every upgrade costs that much and the player holds as much, to see the largest amounts fit.
class RowGallery : public Component {
public:
    Ref<UI::UIView> View;
    Ref<CurrentGame::UIGenericInfoBarPartial> Row;
    Ref<SceneObject> Rows;
    double Price = 0;
    /// Tells the gold and essence held, and what the upgrades took, so that a script can see what a tap did.
    Ref<Label> Summary;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Routine fill();
    Routine count();
};

} // namespace Ravelnor
