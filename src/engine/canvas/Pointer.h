#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

#include <vector>

namespace Ravelnor::Engine {

class SceneObject;

/// The mouse, or the first finger on the screen. The host reports what it does, in screen pixels with the origin at the
/// bottom left, and the next frame begins by turning that into presses, clicks and drags on the canvas.
class Pointer : public System {
public:
    static Pointer& Current();

    void Down(Vec2 position) { reports.push_back({Kind::Down, position}); }
    void Move(Vec2 position) { reports.push_back({Kind::Move, position}); }
    void Up(Vec2 position) { reports.push_back({Kind::Up, position}); }

    /// The press ends without a click, as when the window loses the pointer.
    void Cancel() { reports.push_back({Kind::Cancel}); }

    /// Positive notches are away from the player, toward the top of a list. They need not be whole.
    void Wheel(Vec2 position, float notches) { reports.push_back({Kind::Wheel, position, notches}); }

    void Run(Phase phase) override;

private:
    enum class Kind { Down, Move, Up, Cancel, Wheel };
    struct Report {
        Kind What;
        Vec2 Position;
        float Notches = 0;
    };

    void deliver(const Report& report);
    void press(Vec2 position);
    void moveTo(Vec2 position);
    void beginDragIfFarEnough();
    void release(Vec2 position);
    void letGoOfPressed();
    void endPress();

    std::vector<Report> reports;

    // The press that is going on, and who takes which of its events.
    bool isDown = false;
    PointerEvent event;
    Ref<SceneObject> touched;
    Ref<SceneObject> pressed;
    Ref<SceneObject> clickable;
    Ref<SceneObject> dragged;
};

} // namespace Ravelnor::Engine
