/*
 * Turns a wished direction into motion through UpdateMotor: wishedVelocity gives the velocity,
 * facing follows it, the push of hits is added, and the result goes to the rigid body or, without
 * one, through slide past the walls. The motor relies on reset, called by start, which looks up
 * the body, the box and the wall layers and records the size for facing. Slowdown and freeze keep
 * flags of their own, so that ending them undoes only what they did.
 */
#include "actors/mover.h"

#include "core/names.h"
#include "core/skill_keys.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "engine/scene/schema.h"
#include "gameflow/game_manager.h"

namespace korvanth {
namespace {

/// A direction must point upwards by more than this to count as a jump.
constexpr float jumpThreshold = 0.1f;

bool isPlatformer() {
    const GameManager* game = GameManager::instance;
    return game && game->viewportType == GameManager::GameViewportType::Platformer;
}

} // namespace

void Mover::describe(Schema& schema) {
    Fighter::describe(schema);
    KORVANTH_SETTINGS(schema, speedMultiple_, enableBehave, enableFreeze, ignoreTimeScale,
                      changeFacingDirectionToMoveDirection, reverseDirection, xSpeed, ySpeed, lowSpeedRatio,
                      colliderAreaHint, jumpAddForce, jumpAddForceRatio, lastTryMoveDirection, moveAngle);
    KORVANTH_SETTINGS(schema, faceToMoveAngle, canOnlyMoveHorizontally, targetDistances, targetDistancesRotateAngles,
                      targetDistancesSpeedRatios, movingShape, striking);
    KORVANTH_OPERATIONS(schema, &Mover::stopMove, &Mover::resetSpeed, &Mover::setSpeedByRatio);
    schema.property("speedMultiple", &Mover::speedMultiple, &Mover::setSpeedMultiple);
    schema.property("isLowSpeed", &Mover::isLowSpeed, &Mover::setIsLowSpeed);
}

void Mover::start() {
    Fighter::start();
    reset(false);
}

void Mover::onDisable() {
    Fighter::onDisable();
    endSlowDown();
    thaw();
}

void Mover::reset(bool callParent) {
    if (callParent)
        Fighter::reset();
    BoxCollider = object().component<korvanth::BoxCollider>();
    body_ = object().component<Rigidbody>();
    walls_ = LayerMask::of(LayerNames::blocking);
    originalSize = object().localScale();
    originalSpeedMultiple = speedMultiple();
    reverseDirection = false;
}

float Mover::speedRatio() const {
    return 1 + skillSum(SkillKeys::moveSpeedPercent);
}

void Mover::setIsLowSpeed(bool lowSpeed) {
    isLowSpeed_ = lowSpeed;
    if (colliderAreaHint)
        colliderAreaHint->setActive(lowSpeed);
}

void Mover::UpdateMotor(Vec2 input, float SPMultiple, float rotateAngle) {
    if (input != Vec2{})
        lastTryMoveDirection = input;
    // While a hit or enableBehave holds the mover, the wish counts as zero and the moving flag
    // keeps its last state.
    const bool follows = !isHeldByHit() && enableBehave;
    if (follows && animator)
        animator->setFlag("moving", input != Vec2{});
    moveDelta = follows ? withDepth(wishedVelocity(input, SPMultiple, rotateAngle)) : Vec3{};
    moveAngle = moveDelta.xy() == Vec2{} ? 0 : moveDelta.xy().angle();
    if (IsChangeFacingDirectionToMoveDirection())
        faceMoveDirection();

    // Added after the facing and moveAngle are settled, so that a knockback does not turn the
    // mover.
    moveDelta += pushDirection;
    pushDirection = blend(pushDirection, Vec3{}, pushRecoverySpeed);
    // At half speed, 3 becomes 6, which covers the usual distance in real time; a scale of 0 would
    // divide by zero.
    if (ignoreTimeScale && Time::scale() != 0)
        moveDelta = moveDelta / Time::scale();

    if (Rigidbody* body = body_) {
        body->velocity = moveDelta;
        return;
    }
    // One axis at a time, so that a mover slides along a wall instead of sticking to it.
    slide({0, moveDelta.y * Time::delta()});
    slide({moveDelta.x * Time::delta(), 0});
}

bool Mover::isHeldByHit() {
    if (!enableFreeze)
        return false;
    // Expired hits have to go first, or an old one would hold the mover beyond its time.
    forgetExpiredDamages();
    return !recentDamages.empty();
}

Vec2 Mover::wishedVelocity(Vec2 input, float SPMultiple, float rotateAngle) const {
    Vec2 direction = input.normalized();
    // The jump is added after normalizing, so it lengthens the direction: straight up with both
    // jump values at 1 gives 2 instead of 1. A reversal then flips it too.
    if (direction.y > jumpThreshold && isPlatformer())
        direction.y += jumpAddForce * jumpAddForceRatio;
    if (reverseDirection)
        direction = Vec2{} - direction;
    const Vec2 velocity = direction * Vec2{xSpeed, ySpeed} * SPMultiple;
    return rotateAngle == 0 ? velocity : velocity.rotated(rotateAngle);
}

void Mover::faceMoveDirection() {
    if (moveDelta.x != 0)
        faceSide(sign(moveDelta.x));
}

void Mover::faceSide(float side) {
    // Built from the recorded size, not the current scale, so that repeated calls for side -1 do
    // not flip the mover back and forth.
    const Vec3 scale{originalSize.x * side, originalSize.y, originalSize.z};
    if (object().localScale() != scale)
        object().setLocalScale(scale);
}

void Mover::slide(Vec2 step) {
    if (step == Vec2{})
        return;
    const Hit wall = BoxCollider ? Physics::boxCast(object().position(), BoxCollider->size(), step, step.length(),
                                                    {.layers = walls_}, &object())
                                 : Hit{};
    // A blocked step is dropped whole, not shortened, and takes the remaining push with it. The
    // step in x runs second, so unless it is zero it decides what hit holds.
    hit = wall ? &wall.collider->object() : nullptr;
    if (wall)
        pushDirection = {};
    else
        object().moveBy(step);
}

void Mover::setReverseDirectionDelay(bool value, float delay) {
    // Pending calls do not cancel each other; the one that finishes last decides.
    startRoutine(setReverseDirectionAfter(value, delay));
}

Routine Mover::setReverseDirectionAfter(bool value, float delay) {
    co_await seconds(delay);
    reverseDirection = value;
}

void Mover::slowDown(float ratio) {
    slowed_ = true;
    // The ratio applies to the recorded speed, so a second call with 0.5 does not halve it again,
    // and one endSlowDown ends both.
    setSpeedByRatio(ratio);
}

void Mover::endSlowDown() {
    if (std::exchange(slowed_, false))
        resetSpeed();
}

// A mover that stands still for another reason, such as a boss before its entrance, is not set going by the thaw.
void Mover::freeze() {
    // The |= keeps the mark through a second freeze, when enableBehave is already off, so one thaw
    // still ends it.
    frozen_ |= std::exchange(enableBehave, false);
}

void Mover::thaw() {
    enableBehave |= std::exchange(frozen_, false);
}

} // namespace korvanth
