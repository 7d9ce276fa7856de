#pragma once

#include "engine/Engine.h"
#include "engine/canvas/Actions.h"

namespace Ravelnor::Engine {
class Image;
class Label;
class SkeletonAnimation;
class Toggle;
class WorldLabel;
} // namespace Ravelnor::Engine

namespace Ravelnor {

/// Runs the showcase: each button of its list has a hero strike a goblin, and its toggle stops and starts time.
class Sparring : public Component, public ActionProvider {
public:
    /// Counted from 1, as the rows are.
    void Strike(int row);

    void OfferActions(Actions& actions) override;
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    void floatText(const std::string& text);
    void setMoving(bool moving);

    Ref<SkeletonAnimation> hero;
    Ref<SkeletonAnimation> foe;
    Ref<SceneObject> coin;
    Ref<WorldLabel> floatingText; // a template
    Ref<Label> status;
    Ref<Image> health;
    Ref<Toggle> motion;
    std::vector<Ref<SceneObject>> rows;
    int strikes = 0;
};

} // namespace Ravelnor
