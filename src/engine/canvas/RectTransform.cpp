/*
 * Keeps each rectangle's size and position in step with its parent's. The anchors, as shares of
 * the parent, span an anchor box; the size is that box's plus extraSize, and the pivot's place in
 * the box is the anchor point. A new size runs down the tree through tellChildren and
 * followParent, and invalidates the layouts it touches. Authored values are turned into this form
 * once, by settle, before the element first follows its parent.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Layout.h"
#include "engine/core/Alignment.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::Engine {

namespace {

/// The corners of a preset, in shares of the parent.
Rect anchorsOf(Anchor preset) {
    switch (preset) {
    case Anchor::FillBottom: return {{0, 0}, {1, 0}};
    case Anchor::FillAcross: return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::FillTop: return {{0, 1}, {1, 1}};
    case Anchor::FillLeft: return {{0, 0}, {0, 1}};
    case Anchor::FillDown: return {{0.5f, 0}, {0.5f, 1}};
    case Anchor::FillRight: return {{1, 0}, {1, 1}};
    case Anchor::Fill: return {{0, 0}, {1, 1}};
    // The other presets are cast to the Alignment of equal value, so the two enums must stay in
    // step. Both corners are one point, which means no stretching.
    default: const Vec2 point = ShareOf(static_cast<Alignment>(preset)); return {point, point};
    }
}

} // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    RectTransform* existing = object.Get<RectTransform>();
    RectTransform& rect = existing ? *existing : object.Add<RectTransform>();
    rect.settle();
    return rect;
}

void RectTransform::SetSize(Vec2 newSize) {
    // Only the difference from the anchor box is kept: 80 wide in an anchor box of 100 stores -20,
    // and when that box grows to 150 the element becomes 130.
    extraSize = newSize - anchorBox().Size();
    resize(newSize);
}

bool RectTransform::Contains(Vec2 screenPoint) const {
    const std::optional<Affine> toLocal = Owner().World().Inverse();
    // A transform without an inverse, such as a scale of zero, contains no point.
    return toLocal && LocalRect().Contains(toLocal->Point(screenPoint));
}

Rect RectTransform::Box() const {
    const Rect local = LocalRect();
    return {local.Min + Owner().LocalPosition(), local.Max + Owner().LocalPosition()};
}

void RectTransform::SetBox(Vec2 bottomLeft, Vec2 newSize) {
    // The position is that of the pivot: a left edge at 10, a width of 40 and a pivot of 0.5 give
    // 30.
    Owner().SetLocalPosition(bottomLeft + newSize * pivot);
    SetSize(newSize);
}

void RectTransform::SetPivot(Vec2 newPivot) {
    const Rect box = Box();
    pivot = newPivot;
    anchorPoint = PointIn(anchorBox(), pivot);
    Owner().SetLocalPosition(PointIn(box, pivot));
    // The box stays where it was, but children are placed relative to the pivot, so they must
    // follow although the size is unchanged.
    tellChildren();
}

const std::vector<RectTransform*>& RectTransform::Children() {
    if (std::exchange(areChildrenStale, false)) {
        children.clear();
        for (const auto& child : Owner().Children())
            children.push_back(&Of(*child));
    }
    return children;
}

void RectTransform::Describe(Fields& fields) {
    fields("anchor", authored.Preset)("anchorMin", authored.AnchorMin)("anchorMax", authored.AnchorMax);
    fields("size", authored.Size)("position", authored.Position)("margins", authored.Margins);
    fields("pivot", pivot)("clip", ClipsChildren);
    fields.Copied(authored.IsApplied).Copied(anchorMin).Copied(anchorMax);
    fields.Copied(size).Copied(extraSize).Copied(anchorPoint);
}

void RectTransform::OnBuilt() {
    settle();
    Children();
}

void RectTransform::OnParentChanged() {
    const bool hadParent = parent != nullptr;
    findParent();
    // The local position is left alone; only the anchor point is worked out again for the new
    // parent.
    anchorPoint = PointIn(anchorBox(), pivot);
    // Outside any rectangle, as in a pool, a stretched element had no size worth keeping.
    SetSize(hadParent && parent ? size : anchorBox().Size() + extraSize);
}

void RectTransform::settle() {
    if (std::exchange(isSettled, true))
        return;
    // A second pass would add the authored position to the local position again.
    if (!std::exchange(authored.IsApplied, true))
        applyAuthored();
    findParent();
    followParent();
}

void RectTransform::applyAuthored() {
    const Rect anchors = anchorsOf(authored.Preset.value_or(authored.Size ? Anchor::Center : Anchor::Fill));
    anchorMin = authored.AnchorMin.value_or(anchors.Min);
    anchorMax = authored.AnchorMax.value_or(anchors.Max);

    // The box as it would lie in a parent of no size. Along a stretched axis the margins alone decide it.
    Rect box = authored.Margins.Inside({});
    for (float Vec2::*axis : {&Vec2::X, &Vec2::Y}) {
        if (anchorMin.*axis != anchorMax.*axis)
            continue;
        const float length = authored.Size.value_or(Vec2{}).*axis;
        // For a box from 0 to -10, a length of 40 and an anchor of 1, Min becomes 0 + (-10 - 40) *
        // 1 = -50 and Max -10, so the element ends 10 before the parent's far edge.
        box.Min.*axis += (box.Size().*axis - length) * anchorMin.*axis;
        box.Max.*axis = box.Min.*axis + length;
    }
    extraSize = box.Size();
    Owner().SetLocalPosition(Owner().LocalPosition() + authored.Position + PointIn(box, pivot));
}

void RectTransform::findParent() {
    parent = Owner().Parent() ? Owner().Parent()->Get<RectTransform>() : nullptr;
}

Rect RectTransform::anchorBox() const {
    const Rect outer = parent ? parent->LocalRect() : Rect{};
    return {PointIn(outer, anchorMin), PointIn(outer, anchorMax)};
}

void RectTransform::followParent() {
    const Rect anchors = anchorBox();
    // Read before the anchor point changes and written back after it, so that the element keeps
    // its offset from that point.
    const Vec2 position = AnchoredPosition();
    const Vec2 newAnchorPoint = PointIn(anchors, pivot);
    if (std::exchange(anchorPoint, newAnchorPoint) != newAnchorPoint)
        SetAnchoredPosition(position);
    resize(anchors.Size() + extraSize);
}

void RectTransform::resize(Vec2 newSize) {
    // An unchanged size stops here, which keeps updates from running on through the tree. The new
    // size is stored before the children hear of it, because they measure themselves against it.
    if (std::exchange(size, newSize) == newSize)
        return;
    tellChildren();
    if (parent && parent->layout)
        parent->layout->Invalidate();
}

void RectTransform::tellChildren() {
    for (RectTransform* child : Children()) {
        child->parent = this; // it may have been made before this rectangle was
        child->followParent();
    }
    if (layout)
        layout->Invalidate();
}

} // namespace Ravelnor::Engine
