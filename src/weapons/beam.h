// The choreography of a laser beam, on a beam weapon's bullet. A thin, harmless line trembles as a warning; it then
// widens into the beam that hurts, with bloom, dimmed light and rings; at last the level's looks are restored.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace korvanth {

class FlamingSword;
class SpriteRenderer;

/// Durations are seconds of game time, but those of the light are real time. Scales are the sprite's vertical scale.
class Beam : public Component {
public:
    /// Off: the projectile starts it after `setUp`.
    bool autoStartShake = false;
    Ref<FlamingSword> bullet;
    Ref<SpriteRenderer> spriteRenderer;
    bool enableImmuneDuringCast = false;
    bool enableCameraShake = false;
    bool enableBloomChange = false;
    bool enableGlobalLightChange = false;

    bool useSwingDelayAsHintDuration = true;
    float hintDuration = 1.3f;
    float hintColorAlpha = 0.6f;
    float hintScale = 0.6f;
    float hintScaleDuration = 0.05f;
    /// Swings a second.
    float hintShakeFreq = 10;
    Vec3 hintShakeStrengthVec;
    float hintShakeRandomness = 90;
    float hintBloomIntensity = 3;
    float hintLightIntensityRatio = 0.9f;
    float hintLightDuration = 1;

    float attackDuration = 2;
    float attackColorAlpha = 1;
    float attackScale = 8;
    float attackScaleDuration = 0.2f;
    float attackShakeFreq = 10;
    Vec3 attackShakeStrengthVec;
    float attackShakeRandomness = 90;
    float attackBloomIntensity = 6;
    float attackLightIntensityRatio = 0.5f;
    float attackLightDuration = 1;

    /// Copies of the first run along the beam.
    std::vector<Ref<Object>> rings;
    int ringCount = 5;
    float createRingInterval = 0.2f;
    float ringAttackStartScaleY = 0.44f;
    float ringAttackEndScaleY = 1;
    float ringAttackEndPositionX = 0.02f;
    float ringMoveDuration = 1.5f;
    float ringHintScaleEndAlpha = 0;
    float ringAlphaDuration = 1;

    void describe(Schema& schema) override;
    void start() override;
    void onDisable() override;

    /// Takes its timing from the projectile and its weapon, and its widths from the sprite.
    void setUp(FlamingSword& projectile);
    void startShake();

private:
    /// Runs the next step when the tween completes, unless the beam has been cut short by then.
    void then(Tween tween, void (Beam::*step)());
    Tween shake(float duration, float frequency, Vec3 strength, float randomness) const;
    void tremble();
    void widen();
    void blaze();
    void launchRing();
    void finish();
    void restoreLevel();

    bool underWay_ = false;
};

} // namespace korvanth
