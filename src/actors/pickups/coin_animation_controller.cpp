/*
 * Moves a coin from where it appears to a random point nearby and then leaves its position alone.
 * PlaySpawnAnimation() picks the target and update() steps towards it; an empty target means there
 * is nothing to do.
 */
#include "actors/pickups/coin_animation_controller.h"

#include "engine/math/random.h"
#include "engine/render/animator.h"
#include "engine/scene/schema.h"
#include "engine/time/time.h"

namespace korvanth {

void CoinAnimationController::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, offsetOnSpawn, minSpawnOffsetDistance, maxSpawnOffsetDistance, offsetSpeed);
    KORVANTH_OPERATIONS(schema, &CoinAnimationController::PlaySpawnAnimation,
                        &CoinAnimationController::PlayCollectedAnimation);
}

void CoinAnimationController::update() {
    if (!targetPosition)
        return;
    // Scaled by the frame time: at speed 1 a frame of 0.02 s moves the coin 0.02 units.
    const Vec2 next = moveTowards(object().position().xy(), *targetPosition, offsetSpeed * Time::delta());
    object().moveTo(next);
    if (next == *targetPosition)
        targetPosition.reset();
}

void CoinAnimationController::PlaySpawnAnimation() {
    if (!offsetOnSpawn)
        return;
    const Vec2 direction = Vec2::fromAngle(Random::range(0.f, 360.f));
    // With the default settings the target is 0.5 to 1 unit away, a roll of half a second to one
    // second.
    targetPosition =
        object().position().xy() + direction * Random::range(minSpawnOffsetDistance, maxSpawnOffsetDistance);
}

void CoinAnimationController::PlayCollectedAnimation() {
    if (auto* animator = object().component<Animator>())
        animator->setFlag("collected", true);
}

} // namespace korvanth
