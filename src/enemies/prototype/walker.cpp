/*
 * Moves an enemy a step towards its goal on each update, and lets a push bend its speed for a
 * while. A push is a routine that rewrites `speed` frame by frame from a curve, and `update`
 * simply uses whatever value it finds there. `Enemy` is independent of this: it ties the object's
 * removal to the `Defeated` event of its `Life`.
 */
#include "enemies/prototype/walker.h"

#include "actors/prototype/life.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/time/time.h"

namespace korvanth {
namespace {

constexpr Vec3 defaultGoal{0, -0.75f, 0};

/// The arguments of `PushBack`, as a scene's event gives them.
struct Push {
    float duration = 0;
    float strength = 0;
    std::vector<Vec2> speedChangeCurve;

    void describe(Schema& schema) { KORVANTH_SETTINGS(schema, duration, strength, speedChangeCurve); }
};

// Needs points sorted by x, and holds the end values outside them. Between (0, 0) and (1, 2), x =
// 0.25 gives 0.5. As `next` lies strictly beyond x and `last` does not, the divisor is above zero.
float valueAt(const std::vector<Vec2>& curve, float x) {
    const auto next = std::ranges::upper_bound(curve, x, {}, &Vec2::x);
    if (next == curve.end())
        return curve.empty() ? 0 : curve.back().y;
    if (next == curve.begin())
        return next->y;
    const Vec2 last = *std::prev(next);
    return mix(last.y, next->y, (x - last.x) / (next->x - last.x));
}

} // namespace

void EnemyMovement::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, speed, target);
    schema.operation("PushBack", [](EnemyMovement& self, const Push& push) {
        self.PushBack(push.duration, push.strength, push.speedChangeCurve);
    });
}

void EnemyMovement::onCreate() {
    for (SpriteRenderer* renderer : object().componentsInChildren<SpriteRenderer>())
        spriteRenderers_.emplace_back(renderer);
}

void EnemyMovement::update() {
    // Depth only orders the drawing, so it takes no share of the step.
    const Vec2 goal = target ? target->position() : defaultGoal;
    object().moveTo(moveTowards(Vec2(object().position()), goal, speed * Time::delta()));
    if (goal.x < object().position().x)
        for (SpriteRenderer* renderer : spriteRenderers_)
            if (renderer)
                renderer->flipX = true;
}

void EnemyMovement::PushBack(float duration, float strength, std::vector<Vec2> speedChangeCurve) {
    // Otherwise the second push would take the slowed speed for the enemy's own, and leave it so.
    if (!pushing_.isRunning())
        speedBeforePush_ = speed;
    // The old routine must not go on writing `speed` beside the new one. It is cut off before its
    // restoring line, so the new push restores the speed for both.
    pushing_.stop();
    pushing_ = startRoutine(push(duration, strength, std::move(speedChangeCurve)));
}

// At a speed of 2 and a strength of 1, a curve value of 0.25 gives 1 and a value of 1 gives -2. A
// duration of 0 skips the loop, and with it the division.
Routine EnemyMovement::push(float duration, float strength, std::vector<Vec2> curve) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::delta()) {
        speed = speedBeforePush_ * (1 - 2 * strength * valueAt(curve, elapsed / duration));
        co_await nextFrame();
    }
    speed = speedBeforePush_;
}

namespace Assets::Features::Enemies::Scripts {

// The handler is filed under this component, which is how `onDisable` finds it again. Without a
// `Life` both do nothing.
void Enemy::onEnable() {
    life_ = object().component<Life>();
    if (life_)
        life_->Defeated.add(*this, [this] { object().destroy(); });
}

void Enemy::onDisable() {
    if (life_)
        life_->Defeated.remove(this);
}

} // namespace Assets::Features::Enemies::Scripts
} // namespace korvanth
