/*
 * Finds the child at a point from the centres of the first and the last child alone, whatever
 * their number.
 */
#include "engine/widgets/even_grid.h"

#include "engine/scene/object.h"

namespace korvanth {
namespace {

/// Which of `count` evenly spaced places from `first` to `last` is nearest.
int nearestPlace(float value, float first, float last, int count) {
    const float fraction = (value - first) / (last - first);
    // A single row or column has `first` equal to `last`, and the division then yields infinity or
    // NaN, which means place 0.
    return std::isfinite(fraction) ? roundToInt(clamp01(fraction) * static_cast<float>(count - 1)) : 0;
}

Vec2 middleOf(Object& child) {
    return child.localPosition().xy() + Rect::of(child).localBounds().center();
}

} // namespace

std::span<Object* const> EvenGrid::childrenNear(Vec2 screenPoint) const {
    const std::span<Object* const> children = object().children();
    const int count = static_cast<int>(children.size());
    // With a part-filled last row, the last child no longer marks the last column, so all children
    // are returned.
    if (cols < 1 || count == 0 || count % cols != 0)
        return children;
    const Vec2 point = rect().screenToLocal(screenPoint);
    const Vec2 first = middleOf(*children.front());
    const Vec2 last = middleOf(*children.back());
    const int row = nearestPlace(point.y, first.y, last.y, count / cols);
    // With three columns centred from 0 to 200, an x of 130 gives 0.65 * 2 = 1.3, hence column 1.
    const int col = nearestPlace(point.x, first.x, last.x, cols);
    return children.subspan(static_cast<std::size_t>(row * cols + col), 1);
}

} // namespace korvanth
