#include "engine/render/virtual_camera.h"

#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/scene/schema.h"

#include <algorithm>

namespace korvanth {
namespace {

/// After its damping time the shot has made up 1 - exp(-this), or 95 %, of its distance.
constexpr float dampingExponent = 3;

/// A span narrower than the view is kept in its middle.
float confinedOnAxis(float center, float halfView, float min, float max) {
    return max - min <= 2 * halfView ? (min + max) / 2 : std::min(std::max(center, min + halfView), max - halfView);
}

} // namespace

void VirtualCamera::Confines::describe(Schema& schema) {
    KORVANTH_SETTINGS(schema, min, max);
}

void VirtualCamera::describe(Schema& schema) {
    Component::describe(schema);
    schema.priority(cameraPriority);
    KORVANTH_SETTINGS(schema, follow, priority, orthographicSize, damping, confines, blendTime);
}

void VirtualCamera::onEnable() {
    position_ = object().position();
    onTarget_ = false;
    CameraRig::current().shots.push_back(this);
}

void VirtualCamera::onDisable() {
    std::erase(CameraRig::current().shots, this);
}

void VirtualCamera::track(const Camera& camera, float seconds, bool isLive) {
    if (!follow)
        return;
    const Vec2 goal = confined(follow->position().xy() + follow->drawOffset(), camera);
    const bool isFarBehind = distance(goal, position_) > camera.visibleSizeAt(orthographicSize).length();
    const bool glides = isLive && onTarget_ && !isFarBehind && damping > 0;
    position_ = glides ? mix(goal, position_, std::exp(-dampingExponent * seconds / damping)) : goal;
    // Until time has passed, the level may still be putting the target in its place.
    onTarget_ = onTarget_ || seconds > 0;
}

Vec2 VirtualCamera::confined(Vec2 center, const Camera& camera) const {
    if (!confines)
        return center;
    const Vec2 half = camera.visibleSizeAt(orthographicSize) / 2;
    return {confinedOnAxis(center.x, half.x, confines->min.x, confines->max.x),
            confinedOnAxis(center.y, half.y, confines->min.y, confines->max.y)};
}

} // namespace korvanth
