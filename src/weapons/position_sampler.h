// Draws random points in a level band: between two points, or along the top edge of the view.
#pragma once

#include "enemies/spawn_area_type.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvanth {

class PositionSampler : public Component {
public:
    /// Any type but this one and `CameraTopEdge` gives the origin.
    SpawnAreaType sampleAreaType = SpawnAreaType::LineBetween2Points;
    /// The band's lower and upper edge, from the height of the second point or of the view's top.
    Vec2 yRandomRange{-0.2f, 0.2f};
    std::vector<Vec3> points;
    /// Their positions fill an empty `points` at the start.
    std::vector<Ref<Object>> pointsTransform;

    void describe(Schema& schema) override;
    void start() override;

    /// Throws if a line lacks its two points.
    Vec3 sample() const;

private:
    Vec3 sampleRandomPosition(Vec3 bl, Vec3 tr) const;
};

} // namespace korvanth
