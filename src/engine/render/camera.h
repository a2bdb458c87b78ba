// Looks straight at the world from its object's position. Screen points are pixels from the bottom left corner, and
// viewport points run from 0 to 1 across the screen. Shakes move only the picture, never these conversions.
#pragma once

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace korvanth {

class Camera : public Component {
public:
    /// Half the visible height in world units. A virtual camera, if there is one, overwrites it in every frame.
    float orthographicSize = 1.8f;
    /// On a screen too narrow to show this many world units across, the camera draws back until it does.
    float minVisibleWidth = 0;
    Color background = Color::black;

    /// The camera that has been running the longest, or null.
    static Camera* main();

    void describe(Schema& schema) override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void lateUpdate() override;

    Vec2 screenToWorld(Vec2 screenPoint) const;
    Vec2 worldToScreen(Vec2 worldPoint) const;
    Vec2 viewportToWorld(Vec2 viewportPoint) const;
    Vec2 worldToViewport(Vec2 worldPoint) const;
    Bounds visibleBounds() const;
    /// The width and height in world units that an orthographic size would show.
    Vec2 visibleSizeAt(float size) const;
    /// From the world to the screen as this frame is drawn, shakes included.
    Affine drawingTransform() const;
};

} // namespace korvanth
