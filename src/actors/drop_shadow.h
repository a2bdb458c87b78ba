// The shadow that fighters, pickups and other sprites cast on the ground.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class SpriteRenderer;

/// Puts a copy of the game manager's shadow at the foot of a sprite.
class DropShadow : public Component {
public:
    /// If unset, the object's own, or else its fighter's.
    Ref<SpriteRenderer> spriteRenderer;
    float x_offset = 0;
    float y_offset = 0;
    int sortingOrder = 1;
    /// Without an override of its own, the shadow's height is half of `localScaleX`.
    bool enableOverrideLocalScale = false;
    bool enableOverrideLocalScaleY = false;
    float localScaleX = 0;
    float localScaleY = 0;
    Ref<Object> shadow;

    void describe(Schema& schema) override;
    void start() override { CreateDropShadow(); }

    void CreateDropShadow();

private:
    const SpriteRenderer* measuredSprite() const;
};

} // namespace korvanth
