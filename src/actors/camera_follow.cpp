/*
 * Eases the camera towards its target: each fixed step closes a share of the gap beyond the
 * bounds, so the camera slows down as it catches up.
 */
#include "actors/camera_follow.h"

#include "core/names.h"
#include "engine/scene/schema.h"

#include <algorithm>

namespace korvanth {
namespace {

/// The share of the excess that each fixed step closes.
constexpr float catchUp = 0.2f;
constexpr float cameraDepth = -1;

// With a bound of 0.3, a gap of -0.5 gives -0.2 and a gap of 0.2 gives 0.
float excess(float gap, float bound) {
    return sign(gap) * std::max(std::abs(gap) - bound, 0.f);
}

} // namespace

void CameraFollow::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, boundX, boundY, lookAt);
}

void CameraFollow::start() {
    // This replaces a target that was set beforehand.
    lookAt = Object::find(ObjectNames::player);
}

void CameraFollow::fixedUpdate() {
    if (!lookAt)
        return;
    const Vec2 position = object().position();
    const Vec2 gap = lookAt->position().xy() - position;
    const Vec2 delts{excess(gap.x, boundX), excess(gap.y, boundY)};
    object().setPosition(withDepth(position + delts * catchUp, cameraDepth));
}

} // namespace korvanth
