// What an enemy does with nothing to chase: it patrols, or sweeps from side to side in arcs.
#include "enemies/enemy.h"
#include "engine/math/random.h"
#include "engine/system/log.h"

namespace korvanth::main {
namespace {

constexpr float firstStepDelay = 0.2f;
constexpr float idleInterval = 0.1f;
/// How far ahead an arc's target lies: far enough never to be reached.
constexpr float arcReach = 10;

/// Heads left while bending from 160 to 200 degrees, then right while bending from 20 to -20, and so on.
class ArcSweep {
public:
    int angle() const { return angle_; }

    void advance() {
        if (angle_ >= left + swing)
            angle_ = swing;
        else if (angle_ <= -swing)
            angle_ = left - swing;
        else
            angle_ += angle_ > swing ? step : -step;
    }

private:
    static constexpr int left = 180;
    static constexpr int swing = 20;
    static constexpr int step = 5;

    int angle_ = left;
};

} // namespace

Routine Enemy::patrol() {
    co_await seconds(firstStepDelay);
    while (!enableBehave)
        co_await seconds(idleInterval);

    ArcSweep arc;
    for (std::size_t step = 0;;) {
        if (movingShape == EnemyGroupShape::Arc) {
            beginArcStep(arc.angle());
            arc.advance();
        } else if (!chasing && enablePatrolling) {
            beginPatrolStep(step++);
        } else {
            co_await seconds(idleInterval);
            continue;
        }
        co_await seconds(each_patrol_duration);
        patrolStepFinished();
        if (!chasing) {
            stopMove();
            co_await seconds(each_patrol_delay);
        }
    }
}

void Enemy::beginArcStep(int angle) {
    setChasingTargetLocalOffset(withDepth(Vec2::fromAngle(static_cast<float>(angle)) * arcReach));
    Log::info("angle: {}, chasingTargetLocalOffset: {}", angle, chasingTargetLocalOffset_);
}

void Enemy::beginPatrolStep(std::size_t step) {
    if (patrollingPoints.empty()) {
        walk(Vec2::fromAngle(Random::range(0.f, 360.f)));
    } else if (each_patrol_duration > 0) {
        const Vec2 displacement = patrollingPoints[step % patrollingPoints.size()];
        UpdateMotor(displacement, displacement.length() / each_patrol_duration);
    }
}

} // namespace korvanth::main
