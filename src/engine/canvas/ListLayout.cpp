/*
 * Places children in a row or a column: it measures each one, has placeBlock find the rectangle
 * for the whole run, then cuts their boxes from its left or top end, one after another.
 */
#include "engine/canvas/ListLayout.h"

#include "engine/scene/Fields.h"

namespace Ravelnor::Engine {

void ListLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("horizontal", isHorizontal)("share", sharesLength)("stretch", stretches)("spacing", spacing);
}

void ListLayout::place(std::span<RectTransform* const> items) {
    float Vec2::*const along = isHorizontal ? &Vec2::X : &Vec2::Y;
    const Vec2 room = innerRect().Size();
    // Gaps lie only between children: three at a spacing of 4 take 8. The max keeps an empty list
    // from counting minus one gap.
    const float gaps = spacing * static_cast<float>(std::max(Count(items) - 1, 0));
    const auto sizeOf = [&](const RectTransform& item) {
        Vec2 size = stretches ? room : item.Size();
        size.*along = sharesLength ? (room.*along - gaps) / static_cast<float>(items.size()) : item.Size().*along;
        return size;
    };

    // Measured first, because fitting the element stretches the children that are anchored to it.
    std::vector<Vec2> sizes;
    Vec2 blockSize = room;
    blockSize.*along = gaps;
    for (const RectTransform* item : items)
        blockSize.*along += sizes.emplace_back(sizeOf(*item)).*along;

    Rect remaining = placeBlock(blockSize, along);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Rect box = Aligned(sizes[i], remaining, isHorizontal ? Alignment::Left : Alignment::Top);
        items[i]->SetBox(box.Min, sizes[i]);
        // Y grows upward, so a column uses up the rectangle by lowering its top edge.
        if (isHorizontal)
            remaining.Min.X = box.Max.X + spacing;
        else
            remaining.Max.Y = box.Min.Y - spacing;
    }
}

} // namespace Ravelnor::Engine
