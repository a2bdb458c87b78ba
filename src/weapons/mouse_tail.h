// A particle effect that follows the pointer.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvanth {

class Camera;

class MouseTail : public Component {
public:
    /// The last one created.
    static inline Ref<MouseTail> Instance;

    bool isOn = true;
    /// Empty: the main camera.
    Ref<Camera> uiCamera;
    /// The template of the effect.
    Ref<Object> particle;
    /// How far in front of the camera the effect stands.
    float distance = 20;

    void describe(Schema& schema) override;
    void onCreate() override { Instance = this; }
    void start() override;
    void update() override;

    /// A screen point as a viewport point, held inside the screen.
    static Vec3 ScreenToWorldPoint(Vec2 screenPos, Vec2 screenSize, float distance);

private:
    Ref<Object> particleIns_;
};

} // namespace korvanth
