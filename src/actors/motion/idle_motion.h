// Small motions that a scene can attach to anything: bobbing, drifting and following.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvanth {

/// Bobs up and down.
class Floating : public Component {
public:
    /// The values of `updateType`: a tiny step in each frame, or a glide that goes on during a pause.
    static constexpr int stepped = 0;
    static constexpr int tweened = 1;

    int updateType = stepped;

    /// Stepped: the frame within a cycle of `floatCycle` frames. Every `updateRate`-th frame is left out.
    int floatTimes = 0;
    int floatCycle = 256;
    float unit = 0.001f;
    int updateRate = 2;

    /// Tweened: the height, and real seconds.
    float moveOffset = 0.1f;
    float cycleDuration = 2;
    float startDelay = 0;

    void describe(Schema& schema) override;
    void start() override;
    void lateUpdate() override;

private:
    Routine bob();
    Routine glideBy(float height);
};

/// Drifts along its own axes.
class Move : public Component {
public:
    float startDelay = 0;
    float x_speed = 0;
    float y_speed = 0;
    /// Added in each frame, until the speed has reached the maximum in that direction.
    float x_acc_speed = 0;
    float y_acc_speed = 0;
    float x_max_speed = 9999;
    float y_max_speed = 9999;

    void describe(Schema& schema) override;
    void start() override;
    void update() override;

private:
    float startMoveTime_ = 0;
};

/// Tells the animator whether the object is on the move, whatever moves it.
class CharacterAnimationController : public Component {
public:
    bool alwaysRunning = false;

    void describe(Schema& schema) override;
    void onCreate() override;
    void update() override;

private:
    Vec3 lastPosition_;
};

namespace main {

/// Stays at its target, and may hover there.
class Follow : public Component {
public:
    Ref<Object> target;
    bool enableFloating = false;
    /// It hovers when the y of this is positive.
    Vec3 floatDistance;
    /// Half cycles per second.
    float cycleFreq = 1;

    void describe(Schema& schema) override;
    void update() override;
};

} // namespace main
/// Stands a screen's width to one side of its parent. A player that wraps round the screen carries one on each side,
/// so that it shows whole while it crosses an edge: what has gone past one edge comes in at the other.
class ScreenWrapTwin : public Component {
public:
    /// -1 stands to the left, 1 to the right.
    float side = 1;

    void describe(Schema& schema) override;
    void lateUpdate() override;
};

} // namespace korvanth
