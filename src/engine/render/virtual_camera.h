// A shot that the main camera may take. The running one of the highest priority, and among equals the one that has run
// the longest, drives the main camera's position and size; a change of shot is blended. All of it runs on real time.
#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

#include <optional>

namespace korvanth {

class Camera;

class VirtualCamera : public Component {
public:
    struct Confines {
        Vec2 min;
        Vec2 max;

        void describe(Schema& schema);
    };

    /// Without a target the shot is at this component's object. If that is the main camera's own, the camera so
    /// stays wherever code puts it.
    Ref<Object> follow;
    int priority = 10;
    float orthographicSize = 1.8f;
    /// Seconds in which it makes up most of its distance to the target; 0 sticks to it.
    float damping = 0.3f;
    /// While it follows, the view stays inside this part of the world.
    std::optional<Confines> confines;
    /// Seconds that the main camera takes to come over from another shot.
    float blendTime = 0.8f;

    void describe(Schema& schema) override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class CameraRig;

    /// Moves the shot on by some seconds. One that nobody sees waits right on its target.
    void track(const Camera& camera, float seconds, bool isLive);
    Vec2 confined(Vec2 center, const Camera& camera) const;

    Vec2 position_;
    /// False until it has reached a target once; it then jumps instead of gliding across the level.
    bool onTarget_ = false;
};

} // namespace korvanth
