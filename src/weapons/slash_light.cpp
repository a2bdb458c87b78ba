/*
 * Turns a touch into a hit: canDamage filters by tag and name, and damage then sends either a
 * fixed amount or the hit of the game's current weapon. The length is settled on creation, before
 * start notes the time.
 */
#include "weapons/slash_light.h"

#include "core/names.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/scene/schema.h"
#include "gameflow/game_manager.h"
#include "weapons/weapon.h"

namespace korvanth {

void SlashLight::describe(Schema& schema) {
    Colliderable::describe(schema);
    KORVANTH_SETTINGS(schema, damageValue, timeLength);
}

/// The weapon reads the length as soon as it has made the slash.
void SlashLight::onCreate() {
    if (const Animator* animator = object().component<Animator>())
        timeLength = animator->firstClipLength();
}

void SlashLight::start() {
    Colliderable::start();
    startTime = Time::now();
}

bool SlashLight::canDamage(Collider& coll) {
    return coll.object().tag() == Tags::fighter && coll.object().name() != ObjectNames::player;
}

void SlashLight::damage(Collider& coll) {
    // Zero is still a fixed amount; only a negative value turns to the weapon, and with no weapon
    // nothing is sent.
    if (damageValue >= 0) {
        Damag hit;
        hit.damageAmount = damageValue;
        hit.sendTo(coll.object());
    } else if (Weapon* weapon = GameManager::instance->weapon) {
        Damag(*weapon, nullptr).sendTo(coll.object());
    }
}

} // namespace korvanth
