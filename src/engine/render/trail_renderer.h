// A ribbon along the path that its object has taken lately. It grows also while game time stands still.
#pragma once

#include "engine/render/drawable.h"

namespace korvanth {

class TrailRenderer : public Drawable {
public:
    /// Seconds for which a point of the path stays. They are game time unless `realTime` is on.
    float time = 0.3f;
    bool realTime = false;
    /// In world units, at the object and at the far end.
    float width = 0.06f;
    float endWidth = 0;
    Color color;
    Color endColor = Color::white.withAlpha(0);
    /// The object must move this far to leave another point.
    float minDistance = 0.02f;

    TrailRenderer() { material = Material::Unlit; }
    void describe(Schema& schema) override;
    void onDisable() override { clear(); }
    void lateUpdate() override;

    void clear() { points_.clear(); }
    int pointCount() const { return static_cast<int>(points_.size()); }

    bool isSeen(const View&) const override { return points_.size() > 1; }
    void draw(Painter& painter, const View& view) override;

private:
    struct Point {
        Vec2 position;
        float bornAt = 0;
    };

    /// The oldest first.
    std::vector<Point> points_;
};

} // namespace korvanth
