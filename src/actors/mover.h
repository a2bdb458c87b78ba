// A fighter that moves. Its motor turns a wished direction into a velocity or a step, with speed skills, the freeze and
// push of hits, facing and walls taken into account.
#pragma once

#include "actors/enemy_group_shape.h"
#include "actors/fighter.h"
#include "engine/scene/layers.h"

namespace korvanth {

class BoxCollider;
class Rigidbody;

class Mover : public Fighter {
public:
    /// Off: the mover stands still, though pushes still move it.
    bool enableBehave = true;
    bool enableFreeze = true;
    /// Keeps its real-time speed in slow motion.
    bool ignoreTimeScale = false;
    bool changeFacingDirectionToMoveDirection = false;
    bool reverseDirection = false;
    float xSpeed = 1;
    float ySpeed = 1;
    float lowSpeedRatio = 0.5f;
    /// Shown in low-speed mode only.
    Ref<Object> colliderAreaHint;
    float jumpAddForce = 1;
    float jumpAddForceRatio = 1;

    // For enemies and their formations

    bool faceToMoveAngle = false;
    bool canOnlyMoveHorizontally = false;
    std::vector<float> targetDistances;
    std::vector<float> targetDistancesRotateAngles;
    std::vector<float> targetDistancesSpeedRatios;
    EnemyGroupShape movingShape = EnemyGroupShape::Line;
    bool striking = false;

    // Recorded by `reset`

    Ref<korvanth::BoxCollider> BoxCollider;
    float originalSpeedMultiple = 0;
    Vec3 originalSize{1, 1, 1};

    // Left by the motor

    /// Units per second.
    Vec3 moveDelta;
    float moveAngle = 0;
    /// The last input that was not zero.
    Vec2 lastTryMoveDirection;
    /// What stopped the last step, if anything did.
    Ref<Object> hit;

    void describe(Schema& schema) override;
    void start() override;
    /// Also ends a slowdown or a freeze.
    void onDisable() override;

    void reset(bool callParent);

    /// The base speed with every skill and edition rule applied.
    float speedMultiple() const { return speedRatio() * speedMultiple_; }
    float baseSpeedMultiple() const { return speedMultiple_; }
    void setSpeedMultiple(float base) { speedMultiple_ = base; }
    void resetSpeed() { setSpeedByRatio(1); }
    void setSpeedByRatio(float ratio) { speedMultiple_ = originalSpeedMultiple * ratio; }

    bool isLowSpeed() const { return isLowSpeed_; }
    virtual void setIsLowSpeed(bool lowSpeed);

    virtual bool IsChangeFacingDirectionToMoveDirection() const { return changeFacingDirectionToMoveDirection; }
    /// Moves towards `input`, turned by `rotateAngle` degrees, at `SPMultiple` units per second. A rigid body keeps
    /// that velocity until the next call; anything else makes one frame's step.
    virtual void UpdateMotor(Vec2 input, float SPMultiple, float rotateAngle = 0);
    void stopMove() { UpdateMotor({}, 0); }
    void setReverseDirectionDelay(bool value, float delay);

    // Status effects. Unlike a plain change of speed or of `enableBehave`, these end when the mover is deactivated.

    void slowDown(float ratio);
    void endSlowDown();
    void freeze();
    void thaw();

protected:
    virtual float speedRatio() const;
    /// 1 is the way it was drawn, -1 mirrored.
    void faceSide(float side);

private:
    bool isHeldByHit();
    Vec2 wishedVelocity(Vec2 input, float SPMultiple, float rotateAngle) const;
    void faceMoveDirection();
    void slide(Vec2 step);
    Routine setReverseDirectionAfter(bool value, float delay);

    float speedMultiple_ = 0.75f;
    bool isLowSpeed_ = false;
    bool slowed_ = false;
    bool frozen_ = false;
    Ref<Rigidbody> body_;
    LayerMask walls_;
};

} // namespace korvanth
