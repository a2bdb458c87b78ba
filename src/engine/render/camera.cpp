/*
 * Registers running cameras with the world's rig, lets the first in the list drive it, and
 * converts points between world, viewport and screen. The conversions all rest on visibleSizeAt
 * through visibleBounds, so each pair of directions agrees. Only drawingTransform adds the
 * object's draw offset and the rig's shake.
 */
#include "engine/render/camera.h"

#include "engine/render/camera_rig.h"
#include "engine/scene/schema.h"
#include "engine/scene/screen.h"
#include "engine/time/time.h"

#include <algorithm>

namespace korvanth {
namespace {

/// Keeps the conversions finite however far code zooms in.
constexpr float smallestSize = 0.01f;

} // namespace

Camera* Camera::main() {
    const std::vector<Camera*>& cameras = CameraRig::current().cameras;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::describe(Schema& schema) {
    Component::describe(schema);
    schema.priority(cameraPriority);
    KORVANTH_SETTINGS(schema, orthographicSize, minVisibleWidth, background);
}

void Camera::onEnable() {
    CameraRig::current().cameras.push_back(this);
}

void Camera::onDisable() {
    std::erase(CameraRig::current().cameras, this);
}

void Camera::start() {
    // The rig treats a camera it was not driving as new and finishes the blend at once, so even
    // zero seconds put it fully on the foremost shot.
    if (this == main())
        CameraRig::current().drive(*this, 0);
}

void Camera::lateUpdate() {
    // A second drive in one frame would advance every shot twice, hence the front camera alone.
    if (this == main())
        CameraRig::current().drive(*this, Time::realDelta());
}

Vec2 Camera::visibleSizeAt(float size) const {
    const float aspect = Screen::extent().x / Screen::extent().y;
    // With an aspect of 0.5, size 1.8 and a minimum width of 3, the height is max(3.6, 6) = 6 and
    // the width 3.
    const float height = std::max(2 * std::max(size, smallestSize), minVisibleWidth / aspect);
    return {height * aspect, height};
}

Bounds Camera::visibleBounds() const {
    return Bounds::around(object().position(), visibleSizeAt(orthographicSize));
}

Vec2 Camera::viewportToWorld(Vec2 viewportPoint) const {
    return visibleBounds().at(viewportPoint);
}

Vec2 Camera::worldToViewport(Vec2 worldPoint) const {
    const Bounds visible = visibleBounds();
    return {(worldPoint.x - visible.min.x) / visible.size().x, (worldPoint.y - visible.min.y) / visible.size().y};
}

Vec2 Camera::screenToWorld(Vec2 screenPoint) const {
    return viewportToWorld({screenPoint.x / Screen::extent().x, screenPoint.y / Screen::extent().y});
}

Vec2 Camera::worldToScreen(Vec2 worldPoint) const {
    return worldToViewport(worldPoint) * Screen::extent();
}

Affine Camera::drawingTransform() const {
    const Vec2 size = visibleSizeAt(orthographicSize);
    const Vec2 center = object().position().xy() + object().drawOffset() + CameraRig::current().shakeOffset();
    const float scale = Screen::extent().y / size.y;
    // The centre lands in the middle of the screen. One scale serves both axes because the visible
    // size has the screen's aspect.
    return Affine::from(Screen::extent() / 2 - center * scale, 0, {scale, scale});
}

} // namespace korvanth
