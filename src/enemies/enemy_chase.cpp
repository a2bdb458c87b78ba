// What an enemy decides twenty times a second: to chase, to strike or to stand.
#include "actors/level_access.h"
#include "actors/player.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hit_box.h"
#include "enemies/range_cross.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"

#include <algorithm>

namespace korvanth::main {
namespace {

constexpr float firstThoughtDelay = 0.2f;
// Seconds between thoughts; settings that count thoughts, such as
// maxNormalChasingCountBeforeChange, change their meaning in time with it.
constexpr float thinkInterval = 0.05f;
constexpr float dashSpeedRatio = 4;
/// Nearer than this to its start position, an enemy is home.
constexpr float homeDistance = 0.1f;

// A missing player counts as dead, which ends every chase.
bool isPlayerAlive() {
    const Player* player = levelPlayer();
    return player && player->isAlive;
}

void drawRange(Object& object, float range) {
    RangeCross* cross = object.component<RangeCross>();
    if (!cross) {
        cross = &object.addComponent<RangeCross>();
        cross->sortingLayer = SortingLayer::named("Effect");
    }
    cross->length = range;
}

} // namespace

// The target is a fixed point that does not travel with the enemy: at (3, 1), an offset of (10, 0)
// puts it at (13, 1). While the player is chased the offset is only stored, since thinkOnce() sets
// the target itself.
void Enemy::setChasingTargetLocalOffset(Vec3 offset) {
    chasingTargetLocalOffset_ = offset;
    if (chasePlayer)
        return;
    chaseTargetPosition = object().position() + offset;
    Log::info("{}, {}, targetPos = {}", object().position(), offset, chaseTargetPosition);
}

Routine Enemy::think() {
    co_await seconds(firstThoughtDelay);
    for (;;) {
        co_await seconds(thinkInterval);
        if (enableBehave)
            thinkOnce();
        else
            stopMove(); // or a frozen body would glide on at its last velocity
    }
}

// The target and collidingWithPlayer are refreshed first because the strike and ChasingTarget()
// read them later in the same thought.
void Enemy::thinkOnce() {
    if (chasePlayer && playTransform)
        chaseTargetPosition = playTransform->position();
    if (drawTriggerLength)
        drawRange(object(), triggerLength);
    collidingWithPlayer = touchesPlayer();

    if (!isAlive) {
        if (clearPushDirectionAfterDeath)
            pushDirection = {};
        stopMove();
        return;
    }
    // A strike in progress steers the body itself, so the ordinary chase is left out for that
    // thought.
    if (!continueStrike() && enableChasing)
        chase();
    if (enableAttackTargetPosition && rotateHand && hand)
        aimHand();
}

bool Enemy::touchesPlayer() const {
    if (!hitBox_)
        return false;
    std::array<Collider*, Colliderable::maxHits> hits;
    const std::size_t count = hitBox_->overlap(filter, hits);
    // Only the first count entries have been filled in; the rest of the array is uninitialised.
    return std::any_of(hits.begin(), hits.begin() + count, [](const Collider* hit) { return isPlayerCollider(*hit); });
}

void Enemy::aimHand() {
    // A negative x scale mirrors the hand along with the body, so a target straight to the right
    // needs 180 degrees instead of 0.
    const float mirroring = object().localScale().x < 0 ? 180 : 0;
    hand->setRotation((attackTargetPosition - object().position()).xy().angle() + mirroring);
}

void Enemy::chase() {
    ChasingTarget(chaseTargetPosition, static_cast<float>(normalChasingAngle_));
    // With a limit of 120 the angle changes after the 121st chase, about six seconds at twenty
    // thoughts a second. The angle is 0 at first, so the first stretch is straight. Thoughts taken
    // up by a strike are not counted.
    if (++normalChasingCount_ > maxNormalChasingCountBeforeChange) {
        normalChasingCount_ = 0;
        normalChasingAngle_ = Random::range(-normalChasingAngleRange, normalChasingAngleRange);
    }
}

void Enemy::ChasingTarget(Vec3 targetPos, float rotateAngle) {
    const Vec2 position = object().position();
    // For an enemy that moves only horizontally, height is left out of every distance below as
    // well.
    const Vec2 offset{targetPos.x - position.x, canOnlyMoveHorizontally ? 0 : targetPos.y - position.y};
    const Vec2 wayHome = startingPosition.xy() - position;
    const float gap = offset.length();

    // The player must be alive even when the target is some other point.
    const bool inRange = gap < chaseLength && gap > minChaseDistance && isPlayerAlive();
    // Two limits keep the chase from flickering at the edge. With triggerLength 3 and chaseLength
    // 6, an enemy at a gap of 5 does not begin to chase, but one already chasing goes on until 6.
    chasing = inRange && (chasing || gap < triggerLength);
    if (chasing) {
        OpenStateSprite();
        if (!collidingWithPlayer)
            approach(offset, rotateAngle);
    } else {
        CloseStateSprite();
        if (enableReturnToStartPosition && inRange) {
            walk(wayHome);
        } else if (enableReturnToStartPosition && wayHome.length() > homeDistance) {
            Log::info("return to starting position");
            walk(wayHome);
        }
    }
    // Comes last so that it overrides any step taken above: too near the target, the enemy stands.
    if (gap < minChaseDistance)
        walk({});
}

/// Within the given distances the stray angle is scaled, so that a wandering enemy can home in on the last stretch.
void Enemy::approach(Vec2 offset, float rotateAngle) {
    const float gap = offset.length();
    // The first distance above the gap wins, so targetDistances must ascend. With distances 1 and
    // 3, ratios 0 and 0.5 and a stray angle of 40, a gap of 2 gives 20 degrees, 0.5 gives 0, and 5
    // keeps 40. The shorter list sets the number of bands.
    for (std::size_t band = 0; band < std::min(targetDistances.size(), targetDistancesRotateAngles.size()); ++band) {
        if (targetDistances[band] > gap) {
            rotateAngle *= targetDistancesRotateAngles[band];
            Log::info("distance: {}, recalculated rotateAngle: {}", gap, rotateAngle);
            break;
        }
    }
    walk(offset.normalized(), rotateAngle);
}

void Enemy::walk(Vec2 direction, float rotateAngle) {
    UpdateMotor(direction, speedMultiple(), rotateAngle);
}

bool Enemy::continueStrike() {
    // Striking may be switched off halfway through, so the tint and the dash speed are undone
    // before the chase takes over.
    if (!enableStrike) {
        if (striking || prepareStrike)
            endStrike();
        return false;
    }

    const float now = Time::now();
    if (striking) {
        ChasingTarget(strikePosition_, 0);
        // With minChaseDistance at 0 this is never true, and the dash lasts for strikeDuration.
        const bool arrived = distance(object().position().xy(), strikePosition_.xy()) < minChaseDistance;
        if (arrived || now - strikeStartTime_ > strikeDuration)
            endStrike();
        return true;
    }
    if (prepareStrike) {
        if (now - prepareStrikeTime_ > prepareStrikeDuration)
            beginDash();
        return true;
    }

    // With a strikeDuration of 1 and a strikeCooldown of 2.5, a dash begun at 10 s allows the next
    // preparation after 13.5 s.
    const bool rested = now - (strikeStartTime_ + strikeDuration) > strikeCooldown;
    if (rested && chasing && distance(object().position().xy(), chaseTargetPosition.xy()) < strikeTriggerLength)
        beginPreparing();
    // True in the very thought that began the preparation, or chase() would set the halted enemy
    // moving again.
    return prepareStrike;
}

void Enemy::beginPreparing() {
    prepareStrike = true;
    prepareStrikeTime_ = Time::now();
    stopMove();
    spriteColor = prepareStrikeColor;
}

void Enemy::beginDash() {
    prepareStrike = false;
    striking = true;
    // The aim is fixed now and not when the preparation began, so moving away during the tint does
    // not help the target, but moving during the dash does.
    strikePosition_ = chaseTargetPosition;
    strikeStartTime_ = Time::now();
    setSpeedByRatio(dashSpeedRatio);
    spriteColor = spriteNormalColor;
}

// Each half is undone only if it had begun, so this is right in either phase and leaves the speed
// alone when no dash was running.
void Enemy::endStrike() {
    if (std::exchange(prepareStrike, false))
        spriteColor = spriteNormalColor;
    if (std::exchange(striking, false))
        resetSpeed();
}

} // namespace korvanth::main
