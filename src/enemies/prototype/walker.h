// The prototype's enemy: it walks straight at a target, and is removed when its life runs out.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvanth {

class Life;
class SpriteRenderer;

class EnemyMovement : public Component {
public:
    /// Units per second.
    float speed = 0;
    /// Without one it walks to a point a little below the origin.
    Ref<Object> target;

    void describe(Schema& schema) override;
    void onCreate() override;
    void update() override;

    /// The curve joins points of (share of the duration, value) with straight lines. Where `strength` times the value
    /// is 0.5 the enemy stands, and at 1 it walks backwards at full speed. A new push replaces one that is running.
    void PushBack(float duration, float strength, std::vector<Vec2> speedChangeCurve);

private:
    Routine push(float duration, float strength, std::vector<Vec2> curve);

    std::vector<Ref<SpriteRenderer>> spriteRenderers_;
    RoutineHandle pushing_;
    float speedBeforePush_ = 0;
};

namespace Assets::Features::Enemies::Scripts {

class Enemy : public Component {
public:
    void onEnable() override;
    void onDisable() override;

private:
    Ref<Life> life_;
};

} // namespace Assets::Features::Enemies::Scripts
} // namespace korvanth
