// The shows of light, immunity and slow motion that two spell cards stage around their salvos. Each sits on the object
// of its weapon. Times are seconds of game time unless they say otherwise.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvanth {

class FlamingSword;
class RangedWeapon;

namespace main {

/// The tunings of the seal. The train's component carries them too, and ignores them.
class SpellCardShow : public Component {
public:
    // The bullets circle the player and grow; the ratios are what they reach at the end.
    float rotationDuration = 5;
    float rotateEndSizeRatio = 2;
    float rotateEndRadiusRatio = 2;
    float rotateEndAngleSpeedRatio = 0.5f;
    float rotateEndLightInnerRadiusRatio = 3.3333335f;
    /// A radius, despite its name.
    float rotateEndLightOuterRadiusRatio = 0.6f;
    float rotateLightIntensityRatio = 0.9f;
    /// Real time.
    float rotateLightDuration = 1;

    // They fly outwards in slow motion. Both delays count from the end of the salvo.
    float expandStartDelay = 6;
    float expandTimeScale = 0.3f;
    float expandLightIntensityRatio = 0.5f;
    /// Real time.
    float expandLightDuration = 1;
    float expandSpeed = 0.1f;
    float expandZoomOutScaleRatio = 2;
    float expandZoomOutDuration = 0.3f;
    float restoreTimeScaleDelay = 7;

    void describe(Schema& schema) override;

protected:
    /// Makes the player immune for that long.
    void shieldPlayer(float duration);
};

/// The train, "tressaly_gun".
class Corvantine : public SpellCardShow {
public:
    /// Real time.
    float startShakeDelay = 0;
    float shakePositionDuration = 2;
    Vec3 shakePositionStrengthVec;
    int shakePositionVibrato = 10;
    /// Negative: until shortly after the last bullet.
    float immuneTime = -1;
    float startBloomIntensity = 3;
    float startLightIntensityRatio = 0.9f;
    float trainAppearIntensity = 6;
    float trainAppearLightIntensityRatio = 0.5f;

    void describe(Schema& schema) override;
    void onDisable() override;

    /// Before the muzzle delay.
    void open(const RangedWeapon& weapon);
    /// Before the first bullet.
    void arrive() const;
    /// After the last bullet.
    void depart();

private:
    bool underWay_ = false;
};

/// The seal, "olvarent".
class Olvarent : public SpellCardShow {
public:
    float rotateBloomIntensity = 3;
    float expandBloomIntensity = 6;

    void describe(Schema& schema) override;
    void onDestroy() override;

    /// After the last bullet.
    void stage(const std::vector<Ref<Object>>& bullets);

private:
    void widenOrbit(FlamingSword& bullet) const;
    void expand(const std::vector<Ref<Object>>& bullets);
    void release(FlamingSword& bullet) const;
    void restore();

    int showsUnderWay_ = 0;
};

} // namespace main
} // namespace korvanth
