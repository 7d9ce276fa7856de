#include "ShellScene.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "framework/ui/UIView.h"
#include "game/ui/shell/bars/UICurrencyBarView.h"
#include "game/ui/shell/bars/UIMainOptionsView.h"
#include "game/ui/shell/bars/UIStageView.h"

namespace Ravelnor::CurrentGame {
namespace {

struct Shape {
    const char* Name;
    Screen Display;
    bool Landscape;
    float Scale;       ///< of the main container, 1 where it keeps its own
    float Height;      ///< of the main container
    float ButtonWidth; ///< of the portrait main options; 0 in landscape
    float FrameHeight; ///< of the heroes view's frame
    bool Flourishes;
};

const Shape Shapes[] = {
    {"Phone916", {540, 960}, false, 1, 240, 56.2f, 240, false},
    {"Phone1839", {540, 1170}, false, 0.82f, 280, 46.1f, 282, false},
    {"Phone918", {540, 1080}, false, 0.86f, 280, 50, 272, false},
    {"Tablet34", {720, 960}, false, 1, 240, 75, 240, true},
    {"Window43", {960, 720}, true, 0.93f, 435, 0, 435, false},
    {"Window169", {960, 540}, true, 0.93f, 435, 0, 435, false},
};

class LayoutTest : public ShellScene, public testing::WithParamInterface<Shape> {
protected:
    LayoutTest() : ShellScene(GetParam().Display) {}

    RectTransform& rect(std::string_view path) {
        return RectTransform::Of(Require(Stage().Find(path, Search::IncludeInactive)));
    }
};

TEST_P(LayoutTest, SizesAndPlacesTheScreensForTheShape) {
    const Shape& shape = GetParam();
    EXPECT_EQ(hub().IsLandscape(), shape.Landscape);
    EXPECT_EQ(rect("Interface/Panel Left").Owner().IsActiveSelf(), shape.Landscape);
    EXPECT_EQ(rect("Interface/Panel Bottom").Owner().IsActiveSelf(), !shape.Landscape);

    RectTransform& container =
        rect(shape.Landscape ? "Interface/Panel Left/Main Container" : "Interface/Main Container");
    EXPECT_FLOAT_EQ(container.Height(), shape.Height);
    EXPECT_FLOAT_EQ(container.Owner().LocalScale().X, shape.Scale);
    if (!shape.Landscape) {
        EXPECT_EQ(container.AnchoredPosition(), (Vec2{0.45f, 280}));
    }

    SceneObject& frame = *hub().HeroView()->Owner().Find("Container");
    EXPECT_FLOAT_EQ(RectTransform::Of(frame).Height(), shape.FrameHeight);

    // The frame stays on screen, and clear of the stage bar above and of the main options below.
    const Rect onScreen = RectTransform::Of(frame).ScreenRect();
    const Rect options = RectTransform::Of(hub().MainOptionsView()->BtnStore->Owner()).ScreenRect();
    const Rect stageBar = RectTransform::Of(hub().StageView()->Owner()).ScreenRect();
    EXPECT_LE(onScreen.Max.Y, stageBar.Min.Y + 0.5f);
    EXPECT_GE(onScreen.Min.X, -0.5f);
    EXPECT_GE(onScreen.Min.Y, options.Max.Y - 0.5f) << "the frame covers the main options";

    if (!shape.Landscape) {
        const std::vector<Ref<Button>> buttons = hub().MainOptionsView()->ButtonsOnScreen();
        const float firstX = buttons.front()->Owner().LocalPosition().X;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_FLOAT_EQ(RectTransform::Of(buttons[i]->Owner()).Width(), shape.ButtonWidth) << i;
            EXPECT_NEAR(buttons[i]->Owner().LocalPosition().X, firstX + static_cast<float>(i) * shape.ButtonWidth,
                        1e-3f)
                << i;
        }
    }
    EXPECT_EQ(hub().CurrencyBarView()->Owner().LocalScale().X, shape.Landscape || shape.Scale == 1 ? 1 : shape.Scale);
    EXPECT_EQ(rect("Interface/Flourishes/Left").Owner().IsActiveSelf(), shape.Flourishes);
}

TEST_P(LayoutTest, TheStageBarsButtonsStayOnScreen) {
    const Screen& display = GetParam().Display;
    const UIStageView& bar = *hub().StageView();
    for (const Ref<Button>& button : {bar.BtnSettings, bar.BtnChests}) {
        const Rect box = RectTransform::Of(button->Owner()).ScreenRect();
        EXPECT_GE(box.Min.X, 0) << button->Owner().Name;
        EXPECT_LE(box.Max.X, static_cast<float>(display.Width)) << button->Owner().Name;
    }
    if (GetParam().Landscape) {
        const Rect panel = RectTransform::Of(Require(Stage().Find("Interface/Panel Left"))).ScreenRect();
        EXPECT_GE(RectTransform::Of(bar.BtnSettings->Owner()).ScreenRect().Min.X, panel.Max.X)
            << "the settings button sits over the battlefield";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LayoutTest, testing::ValuesIn(Shapes),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Ravelnor::CurrentGame
