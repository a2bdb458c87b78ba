/*
 * Creates one copy of an effect at start and moves it under the pointer in each update, by way of
 * a viewport point and a camera.
 */
#include "weapons/mouse_tail.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/screen.h"
#include "engine/system/log.h"

namespace korvanth {

void MouseTail::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, isOn, uiCamera, particle, distance);
}

void MouseTail::start() {
    if (!particle) {
        Log::warning("MouseTail has no particle template");
        return;
    }
    particleIns_ = &instantiate(*particle, object().position());
    particleIns_->setActive(isOn);
}

void MouseTail::update() {
    if (!particleIns_)
        return;
    // Set in each update, so a change of isOn at run time shows or hides the effect.
    particleIns_->setActive(isOn);
    const Camera* camera = uiCamera ? uiCamera.get() : Camera::main();
    if (!isOn || !camera)
        return;
    const Vec3 point = ScreenToWorldPoint(Input::pointerPosition(), Screen::extent(), distance);
    // The depth is set outright: a camera at z -10 and a distance of 20 put the effect at z 10.
    particleIns_->setPosition(withDepth(camera->viewportToWorld(point), camera->object().position().z + point.z));
}

// On a screen 1000 wide, x 250 gives 0.25 and x -50 is held at 0.
Vec3 MouseTail::ScreenToWorldPoint(Vec2 screenPos, Vec2 screenSize, float distance) {
    return {clamp01(screenPos.x / screenSize.x), clamp01(screenPos.y / screenSize.y), distance};
}

} // namespace korvanth
