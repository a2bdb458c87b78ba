#include "engine/render/camera_rig.h"

#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

#include <algorithm>

namespace korvanth {
namespace {

/// The two directions swing at different rates, so that the picture wanders instead of sliding along a line.
constexpr float verticalRate = 0.77f;

} // namespace

void CameraRig::drive(Camera& camera, float seconds) {
    if (shots.empty())
        return;
    Object& body = camera.object();
    const Vec2 position = body.position();
    const bool isNew = driven_ != &camera;
    for (VirtualCamera* shot : shots) {
        // A shot on the camera's own object keeps its place while the camera is away with another one.
        if (&shot->object() != &body ? !shot->follow : isNew || position != placedAt_)
            shot->position_ = shot->object().position();
        shot->track(camera, seconds, shot == live_);
    }

    VirtualCamera& shot =
        **std::max_element(shots.begin(), shots.end(),
                           [](const VirtualCamera* a, const VirtualCamera* b) { return a->priority < b->priority; });
    if (live_ != &shot)
        cutTo(shot, camera);
    blendProgress_ = isNew || shot.blendTime <= 0 ? 1 : clamp01(blendProgress_ + seconds / shot.blendTime);

    const float left = 1 - smoothStep(blendProgress_);
    body.moveTo(mix(shot.position_, blendStart_, left));
    camera.orthographicSize = mix(shot.orthographicSize, blendStartSize_, left);
    driven_ = &camera;
    placedAt_ = body.position();
}

void CameraRig::cutTo(VirtualCamera& shot, const Camera& camera) {
    live_ = &shot;
    blendStart_ = camera.object().position();
    blendStartSize_ = camera.orthographicSize;
    blendProgress_ = 0;
}

void CameraRig::shake(const ImpulseSignal& signal) {
    const float now = Time::realNow();
    std::erase_if(shakes_, [now](const Shake& shake) { return now - shake.startedAt >= shake.signal.duration; });
    shakes_.push_back({signal, now});
}

Vec2 CameraRig::shakeOffset() const {
    // Only the strongest shake counts: a volley of hits must not throw the picture off the screen.
    const float now = Time::realNow();
    float amplitude = 0;
    float phase = 0;
    for (const auto& [signal, startedAt] : shakes_) {
        const float age = now - startedAt;
        const float strength = age < signal.duration ? signal.amplitude * (1 - age / signal.duration) : 0;
        if (strength > amplitude) {
            amplitude = strength;
            phase = 2 * pi * signal.frequency * age;
        }
    }
    return Vec2{std::sin(phase), std::cos(phase * verticalRate)} * amplitude;
}

} // namespace korvanth
