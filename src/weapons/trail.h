// After-images: while it is visible, the object's sprite leaves fading copies of itself behind.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace korvanth {

class SpriteRenderer;

class Trail : public Component {
public:
    bool visible = false;
    Color trailColor{0.2f, 0.5f, 0.7f, 1};
    /// Seconds between two after-images.
    float generateTrailInterval = 0.025f;
    float startAlpha = 1;
    /// An after-image loses this much alpha in each interval.
    float decreaseAlphaUnit = 0.2f;
    float decreaseAlphaInterval = 0.05f;
    /// Counts real time, for effects that must run while the game is slowed.
    bool unscaleTime = false;

    void describe(Schema& schema) override;
    void onEnable() override;

    /// One after-image. The routine does not need the trail any more, so it may run on something longer-lived.
    Routine createSpriteTrail(const SpriteRenderer& spriteRenderer) const;

private:
    Routine generate();

    RoutineHandle generating_;
};

} // namespace korvanth
