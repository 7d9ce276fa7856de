#pragma once

#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "engine/graphics/DrawOrder.h"

#include <vector>

namespace Ravelnor::Engine {

class Camera;
class DrawList;

/// Replaces the list's contents with the running game's picture: the sorted world, and the overlays on top of it.
/// A host calls it between frames, as often or as seldom as it likes; it changes nothing in the game.
void DrawFrame(DrawList& list);

/// What there is to draw in the running game. Components sign in while they are active, so the others cost nothing.
class Drawing : public System {
public:
    template <class T>
    class Roll {
    public:
        void Add(T& member) { members.push_back(member); }
        void Remove(const T& member) {
            std::erase_if(members, [&](const Ref<T>& each) { return !each || each.Get() == &member; });
        }
        const std::vector<Ref<T>>& All() const { return members; }

    private:
        std::vector<Ref<T>> members;
    };

    static Drawing& Current();

    /// The last moment to settle sorting orders, which a frame that is not drawn has no need of.
    Event<> OnBeforeDraw;

    /// Raised over the finished world, for what is drawn in screen pixels, such as the canvas.
    Event<DrawList&> OnDrawOverlay;

    /// Draws the world's planes that lie over the interface, once a picture: where an overlay asks for them, or else
    /// over all that the overlays drew.
    void DrawOverInterface(DrawList& list);

    Roll<Camera> Cameras;
    Roll<Renderer> Renderers;
    Roll<SortingGroup> Groups;

private:
    friend void DrawFrame(DrawList& list);

    DrawOrder order;
    bool isOverInterfaceDrawn = false;
};

} // namespace Ravelnor::Engine
