// Things that move in the background.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvanth {

/// Drifts across the screen, and comes back from the left at another size and height. Larger clouds drift slower.
class Cloud : public Component {
public:
    /// Units a second.
    float x_speed = 0;
    float y_speed = 0;
    float sizeRatio = 1;

    void describe(Schema& schema) override;
    void start() override { startRoutine(respawn()); }
    void update() override;

private:
    Routine respawn();
};

/// Holds a backdrop and the speeds at which it would scroll. Nothing moves it.
class InfiniteBackground : public Component {
public:
    static constexpr float noLimit = 9999;

    Ref<Object> bg, bg2;
    /// The backdrops in use: from the start on, `bg`.
    std::vector<Ref<Object>> bgs;
    float unitSpace = 0;
    float startDelay = 0;
    float x_speed = 0, y_speed = 0;
    float x_max_speed = noLimit, y_max_speed = noLimit;
    float x_acc_speed = 0, y_acc_speed = 0;

    void describe(Schema& schema) override;
    void start() override { bgs.push_back(bg); }
};

namespace main {

/// Spins its object, or carries it round another.
class RotateAnimation : public Component {
public:
    /// Degrees a second; an orbit adds the offset.
    float angleSpeed = 1;
    float offset = 0;
    Ref<Object> center;

    void describe(Schema& schema) override;
    void update() override;
};

} // namespace main
} // namespace korvanth
