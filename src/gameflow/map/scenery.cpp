/*
 * Moves background objects frame by frame, scaled by the time that has passed. A cloud has two
 * parts at work: update drifts it, while the respawn routine looks now and then whether it has
 * left the screen, and both depend on sizeRatio.
 */
#include "gameflow/map/scenery.h"

#include "core/util.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/screen.h"
#include "engine/time/time.h"

namespace korvanth {
namespace {

constexpr float respawnCheckSeconds = 5;
constexpr float offScreenMargin = 0.1f;
constexpr float smallestCloud = 0.5f;
constexpr float largestCloud = 1.5f;
/// Clouds keep out of the top and the bottom one of so many bands of the screen.
constexpr int skyBands = 6;

} // namespace

void Cloud::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, x_speed, y_speed, sizeRatio);
}

void Cloud::update() {
    // The size divides the sideways speed, so it must not be 0. An x_speed of 1 gives 2 units a
    // second at size 0.5. The vertical speed ignores the size.
    object().moveBy(Vec2{x_speed / sizeRatio, y_speed} * Time::delta());
}

Routine Cloud::respawn() {
    for (;;) {
        // The wait stands at the head of the loop so that the continue below also passes through
        // it; otherwise the loop would spin without ever yielding.
        co_await seconds(respawnCheckSeconds);
        const Camera* camera = Camera::main();
        if (!camera || !Util::isOutOfScreen(object().position(), offScreenMargin))
            continue;
        sizeRatio = Random::range(smallestCloud, largestCloud);
        object().setLocalScale({sizeRatio, sizeRatio, sizeRatio});
        const int band = Screen::height() / skyBands;
        // On a screen 1080 high a band is 180, so the cloud enters at the left edge between
        // heights 180 and 900.
        object().moveTo(camera->screenToWorld(toVec2({0, Random::range(band, band * (skyBands - 1))})));
    }
}

void InfiniteBackground::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, bg, bg2, bgs, unitSpace, startDelay, x_speed, y_speed, x_max_speed, y_max_speed,
                      x_acc_speed, y_acc_speed);
}

void main::RotateAnimation::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, angleSpeed, offset, center);
}

void main::RotateAnimation::update() {
    if (center)
        object().rotateAround(center->position(), (angleSpeed + offset) * Time::delta());
    else
        object().rotate(angleSpeed * Time::delta());
}

} // namespace korvanth
