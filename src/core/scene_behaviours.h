// Small behaviours that scenes attach to their objects.
#pragma once

#include "engine/render/impulse_source.h"

namespace korvanth {

class SpriteRenderer;

/// Tones down the light on or below its object when the level is drawn in gamma space.
class LightIntensityAdjuster : public Component {
public:
    /// 0 or less works it out from the light's own intensity.
    float intensity = -1;

    void describe(Schema& schema) override;
    void start() override;
};

/// Draws its sprite in front of those that stand higher up.
class PositionBasedSpriteOrder : public Component {
public:
    void start() override;
    void update() override;

private:
    Ref<SpriteRenderer> renderer_;
};

/// The same for a whole object, through its depth: 0 at the top of the screen and -5 at the bottom.
class PositionBasedTransformOrder : public Component {
public:
    void update() override;
};

/// Shows the way on once the last enemy of a group is gone.
class RoadDisplayControl : public Component {
public:
    /// Its children are the enemies.
    Ref<Object> enemys;
    Ref<Object> trans;
    /// How many there were in the last frame.
    int num = 0;

    void describe(Schema& schema) override;
    void start() override;
    void update() override;
};

/// Gives the impulse source on its object a signal, unless it has one.
class SignalSourceReference : public Component {
public:
    std::optional<ImpulseSignal> signalSource;

    void describe(Schema& schema) override;
    void start() override;
};

/// Sets the length of a physics step, in seconds.
class FixedTimeScaleOverride : public Component {
public:
    float fixedTimeScale = 0.04f;

    void describe(Schema& schema) override;
    void start() override;
};

} // namespace korvanth
