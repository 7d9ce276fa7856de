#pragma once

#include "engine/Engine.h"

namespace Ravelnor::Engine {
class Label;
class RectTransform;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

class UIEnergyBar;

/// Runs the title scene: loads the game scene behind a progress bar, and lets it begin once it is ready and the title
/// has been up for a second.
class Loading : public Component {
public:
    Routine LoadMainLevel();
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    void fitScreenShape();
    void showProgress(int percent);

    Ref<RectTransform> backdrop;
    Ref<UIEnergyBar> loadingBar;
    Ref<SceneObject> txtTitle;
    Ref<Label> txtLoadingNumber;
    Ref<Label> txtVersionNumber;
};

} // namespace Ravelnor::CurrentGame
