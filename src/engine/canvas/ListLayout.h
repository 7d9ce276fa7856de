#pragma once

#include "engine/canvas/Layout.h"

namespace Ravelnor::Engine {

/// Stacks children from the top, or lines them up from the left. Each keeps its own length, unless they are told to
/// share the element's, and is stretched across the list.
class ListLayout : public Layout {
public:
    void Describe(Fields& fields) override;

protected:
    void place(std::span<RectTransform* const> items) override;

private:
    bool isHorizontal = false;
    bool sharesLength = false;
    bool stretches = true; // otherwise a child keeps its breadth, in the middle of the list
    float spacing = 0;
};

} // namespace Ravelnor::Engine
