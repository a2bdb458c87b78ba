/*
 * Turns two end points into random spawn points: x falls between the ends and y strays from the
 * second end's height.
 */
#include "weapons/position_sampler.h"

#include "core/util.h"
#include "engine/math/random.h"
#include "engine/scene/schema.h"

#include <stdexcept>

namespace korvanth {

void PositionSampler::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, sampleAreaType, yRandomRange, points, pointsTransform);
}

void PositionSampler::start() {
    // The markers are read once, so moving them later does not move the line.
    if (points.empty())
        for (const Ref<Object>& marker : pointsTransform)
            points.push_back(marker->position());
}

Vec3 PositionSampler::sample() const {
    if (sampleAreaType == SpawnAreaType::CameraTopEdge)
        return sampleRandomPosition(Util::screenBl(), Util::screenTr());
    if (sampleAreaType != SpawnAreaType::LineBetween2Points)
        return {};
    if (points.size() < 2)
        throw std::out_of_range("a position sampler's line needs two points");
    return sampleRandomPosition(points[0], points[1]);
}

Vec3 PositionSampler::sampleRandomPosition(Vec3 bl, Vec3 tr) const {
    // The first point's height plays no part: with `tr.y` 3 and the default range, y lies between
    // 2.8 and 3.2.
    return {Random::range(bl.x, tr.x), tr.y + Random::range(yRandomRange.x, yRandomRange.y), 0};
}

} // namespace korvanth
