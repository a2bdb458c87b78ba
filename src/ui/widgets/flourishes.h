// Small touches of motion and depth for interface objects and sprites.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvanth {

class Light2D;

/// Pops its object in after `delay` seconds of real time.
class DelayedShow : public Component {
public:
    float delay = 0;

    void describe(Schema& schema) override;
    void start() override;
};

/// Lets its object's height, or its light's radius, swell and shrink. It counts frames, not seconds.
class SizeBounce : public Component {
public:
    enum class SizeBounceTargetType { TransformScale, Light };

    SizeBounceTargetType targetType = SizeBounceTargetType::TransformScale;
    float minSizeRatio = 1;
    float maxSizeRatio = 1;
    /// Frames for each of the four strokes, and between two changes.
    int quarterPeriod = 15;
    int updatePeriod = 3;

    void describe(Schema& schema) override;
    void start() override;
    void update() override;

    /// The size at rest.
    float getValue() const;

private:
    float sizeRatio() const;

    Vec3 originalSize_;
    float originalLightSize_ = 0;
    Ref<Light2D> lightComp_;
    int currentIdx_ = 0;
};

/// Shows the characters of a text one after the other, round and round.
class ChangeText : public Component {
public:
    std::string fullText;
    int index = 0;

    void describe(Schema& schema) override;
    void onEnable() override { cycling_ = startRoutine(cycle()); }
    void onDisable() override { cycling_.stop(); }

private:
    Routine cycle();

    RoutineHandle cycling_;
};

} // namespace korvanth
