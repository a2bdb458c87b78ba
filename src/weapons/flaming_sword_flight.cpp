// How a bullet moves, bounces, returns and runs out.
#include "actors/level_access.h"
#include "actors/player.h"
#include "core/util.h"
#include "engine/scene/object.h"
#include "weapons/flaming_sword.h"

#include <algorithm>

namespace korvanth {
namespace {

// At the default interval of 0.04 seconds, `prevPos` is renewed about every 0.16 seconds and so
// trails behind the bullet.
constexpr int stepsPerSample = 4;
constexpr float catchDistance = 0.05f;
constexpr float borderMargin = 0.3f;

/// The cap limits the component only in the direction of its acceleration.
void accelerateAxis(float& component, float acceleration, float cap) {
    // With acceleration 0.2 and cap 1, a component of 0.7 grows to 0.9 and then stays, since 1.1
    // would pass the cap. With -0.2 the sign flips the comparison, so the limit is -1.
    if (cap > (component + acceleration) * sign(acceleration))
        component += acceleration;
}

/// The inward normal of the first edge of the view that the bullet is near and flying towards.
std::optional<Vec2> edgeAhead(Vec2 place, Vec2 velocity) {
    // The view is drawn in by the margin on each side, so the bullet turns shortly before the
    // edge. In a corner the side edges are tested first. Asking for movement towards the edge
    // keeps a bullet that has just turned from being turned back.
    const Bounds inner = Bounds{Util::screenBl(), Util::screenTr()}.widened(-borderMargin);
    if (place.x <= inner.min.x && velocity.x < 0)
        return Vec2{1, 0};
    if (place.x >= inner.max.x && velocity.x > 0)
        return Vec2{-1, 0};
    if (place.y <= inner.min.y && velocity.y < 0)
        return Vec2{0, 1};
    if (place.y >= inner.max.y && velocity.y > 0)
        return Vec2{0, -1};
    return std::nullopt;
}

} // namespace

Routine FlamingSword::updateBullet() {
    if (startUpdateBulletDelay > 0)
        co_await seconds(startUpdateBulletDelay);
    for (int step = 1;; ++step) {
        // The first step comes before the first wait. The loop has no end of its own, so a spent
        // bullet still moves while it waits for removal.
        move();
        co_await seconds(updateBulletInterval);
        accelerate();
        if (step % stepsPerSample == 0) {
            prevPos = object().position();
            if (enableAlternateBulletSprite && !spent_)
                alternateBulletSprite();
        }
    }
}

void FlamingSword::accelerate() {
    accelerateAxis(direction_.x, x_acc_speed, x_max_speed);
    accelerateAxis(direction_.y, y_acc_speed, y_max_speed);
}

void FlamingSword::move() {
    if (movementType == BulletMovementType::Forward) {
        // The default settings give 4 * 1 * 0.04 = 0.16 units a step, multiplied by the length of
        // the direction, which acceleration may have changed.
        object().moveBy(direction_ * stepLength());
        return;
    }
    direction_ = Vec2::fromAngle(moveAngle);
    // Advanced after use, so the first place on the orbit is the starting angle itself.
    moveAngle += moveAngleSpeed;
    // The orbit's centre is the owner's present place; without an owner there is nothing to
    // circle, and the bullet ends.
    if (owner)
        object().moveTo(owner->position().xy() + direction_ * stepLength());
    else
        destroyBullet();
}

Routine FlamingSword::returnToPlayer() {
    while (!spent_) {
        co_await nextFrame();
        const Player* player = levelPlayer();
        // The outward flight takes the first half of the life. From then on the direction is set
        // anew each frame, while `updateBullet` does the moving.
        if (!player || Time::now() - nowTime <= lifeTime() / 2)
            continue;
        const Vec2 way = player->object().position().xy() - object().position().xy();
        direction_ = way.normalized();
        // A fast bullet would step over the player and back for ever.
        if (way.length() <= std::max(catchDistance, stepLength()))
            destroyBullet();
    }
}

Routine FlamingSword::checkDestroyBullet(float interval) {
    while (!spent_) {
        co_await seconds(interval);
        // A returning bullet does not expire by age; reaching the player or leaving the view ends
        // it.
        const bool expired = !traits_.canReturn && Time::now() - nowTime > lifeTime();
        if (expired || Util::isOutOfScreen(object().position(), traits_.viewMargin))
            destroyBullet();
    }
}

Routine FlamingSword::checkBounceOnBorder(float interval) {
    // Shares its count with the bounces off enemies, and the routine ends for this life once the
    // count is used up.
    while (bounce > 0) {
        if (const std::optional<Vec2> normal = edgeAhead(object().position(), direction_ * speed)) {
            doBounce(direction_, *normal);
            --bounce;
        }
        co_await seconds(interval);
    }
}

void FlamingSword::doBounce(Vec2 moveVec, Vec2 normal) {
    refreshAimTraits();
    // Flying right into a surface with normal (-1, 0) reflects to 180 degrees, and an offset of 30
    // makes that 210. A negative offset counts as 0.
    const float angle = reflect(moveVec, normal).angle() + static_cast<float>(std::max(bounceAngleOffset, 0));
    object().rotate(angle - moveAngle + (traits_.ownerFacesLeft ? 180 : 0));
    // The new direction has length 1, so any length gained by acceleration is lost at a bounce.
    direction_ = Vec2::fromAngle(angle);
}

} // namespace korvanth
