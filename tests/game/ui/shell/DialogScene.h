#pragma once

#include "ShellScene.h"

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
};

} // namespace Ravelnor::CurrentGame
