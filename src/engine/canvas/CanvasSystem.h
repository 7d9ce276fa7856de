#pragma once

#include "engine/core/Ref.h"
#include "engine/core/System.h"

#include <vector>

namespace Ravelnor::Engine {

class Canvas;
class CoversWorldOverlay;
class DrawList;
class Layout;
class ScrollView;

/// Looks after the running game's canvases: at the end of each frame it arranges the layouts that have changed and
/// moves the scroll views, and when the host draws, it adds the canvases over the world.
class CanvasSystem : public System {
public:
    CanvasSystem();

    static CanvasSystem& Current();

    std::vector<Ref<Layout>> PendingLayouts;

    void Add(Canvas& canvas);
    void Add(ScrollView& view);
    void Add(CoversWorldOverlay& cover);

    /// Back to front.
    std::vector<Canvas*> ActiveCanvases() const;

    void UpdateLayouts();
    void Run(Phase phase) override;

private:
    void draw(DrawList& list);

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<ScrollView>> scrollViews;
    std::vector<Ref<CoversWorldOverlay>> covers;
};

} // namespace Ravelnor::Engine
