/*
 * Draws two thin rectangles that cross at the object's position; each reaches `length` to both
 * sides, so 3 gives bars 6 long.
 */
#include "enemies/range_cross.h"

#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace korvanth {

void RangeCross::draw(Painter& painter, const View& view) {
    constexpr float halfWidth = 0.004f;
    const Vec2 center = object().position();
    for (const Vec2 extent : {Vec2{length, halfWidth}, Vec2{halfWidth, length}})
        painter.fillRectangle({center - extent, center + extent}, view.worldToScreen, {});
}

} // namespace korvanth
