#pragma once

#include "engine/core/Ref.h"
#include "engine/core/System.h"

#include <memory>
#include <optional>
#include <vector>

namespace Ravelnor::Engine {

class Canvas;
class CoversWorldOverlay;
class DrawList;
class Label;
class Layout;
class ScrollView;

/// Looks after the running game's canvases: at the end of each frame it arranges the layouts that have changed and
/// moves the scroll views, and when the host draws, it adds the canvases over the world. It can also draw the text of a
/// screen that is still hidden where nobody sees it, to make the screen's first showing cheaper.
class CanvasSystem : public System {
public:
    CanvasSystem();
    ~CanvasSystem() override;

    static CanvasSystem& Current();

    std::vector<Ref<Layout>> PendingLayouts;

    void Add(Canvas& canvas);
    void Add(ScrollView& view);
    void Add(CoversWorldOverlay& cover);

    /// Back to front.
    std::vector<Canvas*> ActiveCanvases() const;

    void UpdateLayouts();
    void Run(Phase phase) override;

    /// Whether the host has drawn a frame, which fixes the pixels that text is painted for.
    bool HasDrawn() const { return drawnMagnification.has_value(); }

    /// Lays out a label that is not shown yet and paints its glyphs for the screen of the last frame drawn, into a
    /// picture that nobody sees, so that the frame which first shows it has less to do. Before a frame has been drawn
    /// there is no knowing what pixels the text will have, and nothing is done.
    void Rehearse(Label& label);

private:
    void draw(DrawList& list);

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<ScrollView>> scrollViews;
    std::vector<Ref<CoversWorldOverlay>> covers;
    std::unique_ptr<DrawList> rehearsal;
    std::optional<float> drawnMagnification;
};

} // namespace Ravelnor::Engine
