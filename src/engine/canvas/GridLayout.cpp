/*
 * Deals the children of a grid into rows: the number of columns comes first, then the step between
 * cells, then the block that holds them all.
 */
#include "engine/canvas/GridLayout.h"

#include "engine/scene/Fields.h"

namespace Ravelnor::Engine {

namespace {

/// Cells that fit exactly must not lose a column to rounding.
constexpr float Tolerance = 0.01f;

Vec2 vectorOf(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

void GridLayout::SetCellSize(Vec2 size) {
    if (std::exchange(cellSize, size) != size)
        Invalidate();
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Required("cell", cellSize)("spacing", spacing)("columns", columns);
}

void GridLayout::place(std::span<RectTransform* const> items) {
    const int across = columnCount();
    // Rounds up: 7 items in 3 columns give (7 - 1) / 3 + 1 = 3 rows.
    const int down = items.empty() ? 0 : (Count(items) - 1) / across + 1;
    Vec2 step = cellSize + spacing;
    // One spacing is added because the last column has none after it: a width of 320, a spacing of
    // 10 and 3 columns give a step of 110 and cells 100 wide.
    if (cellSize.X <= 0)
        step.X = (innerRect().Width() + spacing.X) / static_cast<float>(across);

    const Rect block = placeBlock(items.empty() ? Vec2{} : step * vectorOf(across, down) - spacing, &Vec2::Y);
    const Vec2 cell = step - spacing;
    // Y grows upwards, so rows go down by negative steps from the top cell's lower corner.
    const Vec2 first{block.Min.X, block.Max.Y - cell.Y};
    int index = 0;
    for (RectTransform* item : items) {
        const Vec2 corner = first + step * vectorOf(index % across, -(index / across));
        item->SetBox(corner, cell);
        ++index;
    }
}

int GridLayout::columnCount() const {
    if (columns > 0 || cellSize.X <= 0)
        return std::max(columns, 1);
    // Never 0, even if a cell is too wide, since place divides by it.
    return std::max(ToInt((innerRect().Width() + spacing.X + Tolerance) / (cellSize.X + spacing.X)), 1);
}

} // namespace Ravelnor::Engine
