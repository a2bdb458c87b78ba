/*
 * Records an object's path and draws it as a ribbon with a round head at the newest point.
 * lateUpdate drops expired points, then appends at the back, so points_ stays in recording order.
 * draw takes width and colour from a point's index, not its age.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/effects/soft_dot.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"
#include "engine/time/time.h"

#include <algorithm>

namespace korvanth {
namespace {

/// While time stands still no point expires, so their number needs a limit of its own.
constexpr std::size_t maxPoints = 1000;

} // namespace

void TrailRenderer::describe(Schema& schema) {
    Drawable::describe(schema);
    KORVANTH_SETTINGS(schema, time, realTime, width, endWidth, color, endColor, minDistance);
    KORVANTH_OPERATIONS(schema, &TrailRenderer::clear);
    schema.property("pointCount", &TrailRenderer::pointCount);
}

void TrailRenderer::lateUpdate() {
    const float now = realTime ? Time::realNow() : Time::now();
    std::erase_if(points_, [&](const Point& point) { return now - point.bornAt > time; });

    const Vec2 position = object().position().xy() + object().drawOffset();
    if (points_.empty() || distance(points_.back().position, position) > minDistance)
        points_.push_back({position, now});
    // A call adds one point at most, so dropping the oldest one keeps the limit.
    if (points_.size() > maxPoints)
        points_.erase(points_.begin());
}

void TrailRenderer::draw(Painter& painter, const View& view) {
    std::vector<RibbonPoint> ribbon;
    // Needs two points, which isSeen checks: none would wrap this around, and one would make
    // freshness 0 / 0.
    const std::size_t last = points_.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec2 position = points_[i].position;
        const Vec2 along = (points_[std::min(i + 1, last)].position - points_[i > 0 ? i - 1 : 0].position).normalized();
        // The second of five points gets 1 / 4 = 0.25; between endWidth 0 and width 0.06 that is
        // 0.015, or 0.0075 to each side.
        const float freshness = float(i) / float(last);
        const Vec2 side = Vec2{-along.y, along.x} * (mix(endWidth, width, freshness) / 2);
        ribbon.push_back({position + side, position - side,
                          view.paint(mix(endColor, color, freshness), material, view.worldToScreen.point(position))});
    }
    painter.drawRibbon(softDot(), ribbon, view.worldToScreen);
    const Bounds roundHead = Bounds::around(points_.back().position, {width, width});
    painter.drawSprite(softDot(), roundHead, view.worldToScreen, ribbon.back().paint);
}

} // namespace korvanth
