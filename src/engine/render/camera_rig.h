// The world's running cameras, virtual cameras and shakes, and the choice and blending of shots.
#pragma once

#include "engine/render/impulse_source.h"
#include "engine/scene/world.h"

namespace korvanth {

class Camera;
class VirtualCamera;

/// Cameras are created and started before every game component, since many of those ask for the view as they start.
inline constexpr int cameraPriority = -1000;

class CameraRig : public Service {
public:
    static CameraRig& current() { return World::current().service<CameraRig>(); }

    /// Both in the order in which they were enabled.
    std::vector<Camera*> cameras;
    std::vector<VirtualCamera*> shots;

    /// Moves every shot on by some seconds and puts the camera where the foremost one is.
    void drive(Camera& camera, float seconds);

    void shake(const ImpulseSignal& signal);
    /// In world units.
    Vec2 shakeOffset() const;

private:
    struct Shake {
        ImpulseSignal signal;
        float startedAt = 0;
    };

    void cutTo(VirtualCamera& shot, const Camera& camera);

    Ref<Camera> driven_;
    /// Where the camera was last put; if it is found elsewhere, code has moved it.
    Vec2 placedAt_;
    Ref<VirtualCamera> live_;
    Vec2 blendStart_;
    float blendStartSize_ = 0;
    float blendProgress_ = 1;
    std::vector<Shake> shakes_;
};

} // namespace korvanth
