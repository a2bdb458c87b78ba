/*
 * Adjusts small per-object details of a scene: light strength, drawing order, an object that
 * appears when a group is empty, an impulse signal and the physics step. Each behaviour works
 * alone through `start` and `update`. Components found in `start` are checked before use, so an
 * object that lacks one is left as it is.
 */
#include "core/scene_behaviours.h"

#include "core/running_level.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/time/time.h"

namespace korvanth {
namespace {

constexpr float screenGamma = 2.2f;
constexpr float ordersPerUnit = 100;
constexpr float depthOfScreen = 5;

} // namespace

void LightIntensityAdjuster::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, intensity);
}

void LightIntensityAdjuster::start() {
    // This must run after the level has set `RunningLevel::current`, since without a level the
    // light keeps its intensity.
    Light2D* light = object().componentInChildren<Light2D>();
    if (!light || !RunningLevel::current || !RunningLevel::current->isColorSpaceGamma)
        return;
    // A positive setting wins. Otherwise only intensities above 1 are reduced: 4 becomes about
    // 1.88, while 0.8 stays 0.8.
    if (intensity > 0)
        light->intensity = intensity;
    else if (light->intensity > 1)
        light->intensity = std::pow(light->intensity, 1 / screenGamma);
}

void PositionBasedSpriteOrder::start() {
    renderer_ = object().component<SpriteRenderer>();
}

void PositionBasedSpriteOrder::update() {
    // The minus sign puts lower objects in front: y = 1.25 gives -125 and y = -1.25 gives 125.
    // Heights that round to the same hundredth share an order.
    if (renderer_)
        renderer_->sortingOrder = -roundToInt(object().position().y * ordersPerUnit);
}

void PositionBasedTransformOrder::update() {
    const Camera* camera = Camera::main();
    if (!camera)
        return;
    const Vec2 place = object().position();
    // Halfway up the screen the viewport's y is 0.5, which gives a depth of -2.5. Objects beyond
    // the screen's edges go outside the range from -5 to 0.
    object().setPosition(withDepth(place, (camera->worldToViewport(place).y - 1) * depthOfScreen));
}

void RoadDisplayControl::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, enemys, trans, num);
}

void RoadDisplayControl::start() {
    if (trans)
        trans->setActive(false);
}

void RoadDisplayControl::update() {
    // Counted afresh every frame. A missing group counts as 0, so `trans` then appears at the
    // first update.
    num = enemys ? static_cast<int>(enemys->children().size()) : 0;
    if (num == 0 && trans)
        trans->setActive(true);
}

void SignalSourceReference::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, signalSource);
}

void SignalSourceReference::start() {
    if (ImpulseSource* source = object().component<ImpulseSource>(); source && !source->signal)
        source->signal = signalSource;
}

void FixedTimeScaleOverride::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, fixedTimeScale);
}

void FixedTimeScaleOverride::start() {
    Time::setFixedStep(fixedTimeScale);
}

} // namespace korvanth
