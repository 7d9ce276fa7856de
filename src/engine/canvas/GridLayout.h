#pragma once

#include "engine/canvas/Layout.h"

namespace Ravelnor::Engine {

/// Gives every child the same cell, in rows from the top left. With no number of columns, as many as fit; with a cell
/// width of 0, the columns share the width.
class GridLayout : public Layout {
public:
    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 size);

    void Describe(Fields& fields) override;

protected:
    void place(std::span<RectTransform* const> items) override;

private:
    int columnCount() const;

    Vec2 cellSize;
    Vec2 spacing;
    int columns = 0;
};

} // namespace Ravelnor::Engine
