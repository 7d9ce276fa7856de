#pragma once

#include "ShellScene.h"

#include "engine/canvas/Inspection.h"
#include "engine/canvas/LayoutCheck.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/RectTransform.h"
#include "framework/ui/UIView.h"

namespace Ravelnor::CurrentGame {

/// The game scene, with presses on the screen where a player would make them.
class DialogScene : public ShellScene {
protected:
    explicit DialogScene(Screen display = {}) : ShellScene(display) {}

    static constexpr double AnimationsDone = 0.5;

    /// A press and release at the middle of the object, given from "Interface/Dialogs/".
    void Tap(std::string_view path) { TapAt(Find<RectTransform>("Interface/Dialogs/" + std::string(path))); }

    void TapAt(RectTransform& box) {
        const Vec2 middle = box.ScreenRect().Center();
        Pointer::Current().Down(middle);
        Pointer::Current().Up(middle);
        Frame();
    }

    /// A press on the shade beside the window, near the bottom of the screen.
    void TapBeside(std::string_view dialog) {
        const Rect screen = Find<RectTransform>("Interface/Dialogs/" + std::string(dialog)).ScreenRect();
        const Vec2 point{screen.Center().X, screen.Min.Y + screen.Size().Y * 0.03f};
        Pointer::Current().Down(point);
        Pointer::Current().Up(point);
        Frame();
    }

    void ShowAndSettle(UI::UIView& view) {
        view.Show();
        Play(AnimationsDone);
    }

    /// Every label and control of the dialog can be read whole and pressed.
    void ExpectReadable(std::string_view dialog, std::string_view showing) {
        const std::string prefix = "Interface/Dialogs/" + std::string(dialog) + "/";
        int seen = 0;
        for (const ShownElement& element : ShownElements()) {
            if (!element.Object || element.Object->Path().find(prefix) == std::string::npos)
                continue;
            ++seen;
            const std::string what = std::string(showing) + ": " + element.Object->Path();
            EXPECT_FALSE(element.IsCutOff) << what << " \"" << element.Text << "\"";
            EXPECT_FALSE(element.LacksGlyph) << what;
            EXPECT_EQ(element.InView.Size(), element.Bounds.Size()) << what << " lies partly off the screen";
            if (element.What != ShownElement::Kind::Label) {
                EXPECT_FALSE(element.IsCovered) << what;
            }
        }
        EXPECT_GT(seen, 3) << showing;
    }

    /// As the layout check sees the dialog; for one with a scrolling list, what the list clips is meant to be.
    void ExpectNoFaults(std::string_view dialog, std::string_view showing) {
        for (const LayoutFault& fault :
             CheckLayout(&Find<RectTransform>("Interface/Dialogs/" + std::string(dialog)).Owner()))
            ADD_FAILURE() << showing << ": " << fault.Line();
    }
};

} // namespace Ravelnor::CurrentGame
