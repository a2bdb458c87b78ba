/*
 * Sets the reverse flag on enemies for as long as they touch the trigger, and asks for it to be
 * cleared one second after they leave. An enemy is any collider whose object has the enemy part in
 * its name, in any case, and a Mover.
 */
#include "progression/reverse_skill.h"

#include "actors/mover.h"
#include "core/names.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/system/text.h"

namespace korvanth::main {
namespace {

constexpr float recoveryDelay = 1;

Mover* enemyMoverOf(const Collider& collider) {
    const Object& object = collider.object();
    return containsIgnoreCase(object.name(), NameParts::enemy) ? object.component<Mover>() : nullptr;
}

} // namespace

void ReverseSkill::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, player);
}

void ReverseSkill::update() {
    if (!player)
        return;
    Vec3 scale = object().localScale();
    // Taking the absolute value first stops the sign from flipping back and forth each frame: -1.5
    // beside a player at -1 stays -1.5.
    scale.x = std::abs(scale.x) * sign(player->localScale().x);
    object().setLocalScale(scale);
}

void ReverseSkill::onTriggerStay(Collider& other) {
    if (Mover* enemy = enemyMoverOf(other))
        enemy->reverseDirection = true;
}

void ReverseSkill::onTriggerExit(Collider& other) {
    if (Mover* enemy = enemyMoverOf(other)) {
        Log::info("Reverse skill trigger exit {}, {}", other.object(), other.object().id());
        enemy->setReverseDirectionDelay(false, recoveryDelay);
    }
}

} // namespace korvanth::main
