// An ability that becomes usable after a cooldown, and the icon that shows whether it is.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvanth {

class Collider;

/// Keeps its collider off for the cooldown. The other settings describe the push to whatever the scene binds to it.
class PushBackHeroAbility : public Component {
public:
    float duration = 0.5f;
    float strength = 1;
    /// Points of time and speed.
    std::vector<Vec2> speedChangeCurve;
    float cooldownDuration = 4;
    Ref<Object> abilityVFX;

    void describe(Schema& schema) override;
    void start() override;

private:
    Routine coolDown(Ref<Collider> collider);
};

class AbilityIcon : public Component {
public:
    /// From 0 to 255.
    float onCooldownAlpha = 100;

    void describe(Schema& schema) override;
    void SetIcon(bool ready);
};

} // namespace korvanth
