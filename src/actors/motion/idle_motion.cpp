/*
 * Moves objects or reports their movement from the frame hooks. Floating and Move add small steps
 * to wherever the object stands, so they combine with other motion, while main::Follow and
 * ScreenWrapTwin write the whole position and override it. Floating runs as a routine when tweened
 * and in lateUpdate when stepped. CharacterAnimationController only compares positions and passes
 * the result to the animator.
 */
#include "actors/motion/idle_motion.h"

#include "engine/render/animator.h"
#include "engine/scene/schema.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "gameflow/game_manager.h"

namespace korvanth {
namespace {

void accelerate(float& speed, float acceleration, float maxSpeed) {
    // The test comes before the step, so the speed may pass the limit by less than one step: 9
    // with an acceleration of 2 and a maximum of 10 becomes 11 and stays there.
    if (speed * sign(acceleration) < maxSpeed)
        speed += acceleration;
}

} // namespace

void Floating::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, updateType, floatTimes, floatCycle, unit, updateRate, moveOffset, cycleDuration,
                      startDelay);
}

void Floating::start() {
    if (updateType == tweened)
        startRoutine(bob());
}

void Floating::lateUpdate() {
    if (updateType != stepped || floatCycle <= 0 || updateRate <= 0)
        return;
    floatTimes = (floatTimes + 1) % floatCycle;
    // By default the odd frames up to 127 rise and those from 129 sink, 64 steps of 0.0005 each
    // way, so a cycle ends where it began. An updateRate of 1 leaves out every frame.
    if (floatTimes % updateRate != 0)
        object().moveBy({0, (floatTimes < floatCycle / 2 ? unit : -unit) / 2});
}

Routine Floating::bob() {
    if (startDelay > 0)
        co_await realSeconds(startDelay);
    while (true) {
        co_await glideBy(moveOffset);
        co_await glideBy(-moveOffset);
    }
}

/// Moves by small differences, so that the bobbing adds to any other motion and never creeps.
Routine Floating::glideBy(float height) {
    Log::info("{0}", object().position());
    const float began = Time::realNow();
    for (float done = 0; done < 1;) {
        co_await nextFrame();
        // Each glide takes half the cycle: with cycleDuration 2, a quarter of a second gives 0.25.
        // The clamp to 1 ends the loop with the exact height covered.
        const float next = cycleDuration > 0 ? clamp01((Time::realNow() - began) / (cycleDuration / 2)) : 1;
        object().moveBy({0, height * (eased(Ease::InOut, next) - eased(Ease::InOut, done))});
        done = next;
    }
}

void Move::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, startDelay, x_speed, y_speed, x_acc_speed, y_acc_speed, x_max_speed, y_max_speed);
}

void Move::start() {
    startMoveTime_ = Time::now();
}

void Move::update() {
    // The acceleration counts frames, and must not build up behind a pause.
    if (Time::now() - startMoveTime_ < startDelay || Time::delta() == 0)
        return;
    accelerate(x_speed, x_acc_speed, x_max_speed);
    accelerate(y_speed, y_acc_speed, y_max_speed);
    object().moveBy(Vec2{x_speed, y_speed}.rotated(object().rotation()) * Time::delta());
}

void CharacterAnimationController::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, alwaysRunning);
}

void CharacterAnimationController::onCreate() {
    // Without this, the first update would report a move for an object that merely starts away
    // from the origin.
    lastPosition_ = object().position();
}

void CharacterAnimationController::update() {
    const bool moved = std::exchange(lastPosition_, object().position()) != object().position();
    if (auto* animator = object().component<Animator>())
        animator->setFlag("isFollowing", moved || alwaysRunning);
}

void main::Follow::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, target, enableFloating, floatDistance, cycleFreq);
}

void main::Follow::update() {
    if (!target)
        return;
    // At a cycleFreq of 1 the top comes at 0.5 seconds, the bottom at 1.5, and the cycle closes at
    // 2.
    const float hover = floatDistance.y > 0 ? std::sin(Time::now() * cycleFreq * pi) * floatDistance.y : 0;
    object().setPosition(target->position() + Vec3{0, hover, 0});
}

void ScreenWrapTwin::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, side);
}

void ScreenWrapTwin::lateUpdate() {
    const GameManager* game = GameManager::instance;
    const Object* parent = object().parent();
    if (!game || !parent)
        return;
    const float width = game->screenBottomRightPosition.x - game->screenTopLeftPosition.x;
    object().setPosition(parent->position() + Vec3{side * width, 0});
}

} // namespace korvanth
