/*
 * Carries damage from the DamageArea that touches something, through the DamageEffect on the
 * touched object, to a Life at or above that object. DealDamage goes through setLife, which raises
 * Defeated, and a Hero answers that by loading the game over scene.
 */
#include "actors/prototype/life.h"

#include "core/scene_loader.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"

namespace korvanth {

void Life::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, life_, Defeated);
    KORVANTH_OPERATIONS(schema, &Life::DealDamage, &Life::Defeat);
    schema.property("life", &Life::life, &Life::setLife);
}

void Life::setLife(float life) {
    life_ = life;
    // With the default life of 1 and a damage of 1, life_ becomes 0, which already counts as
    // defeat.
    if (life_ <= 0)
        OnDefeated();
}

void Hero::onEnable() {
    life_ = object().component<Life>();
    if (life_)
        life_->Defeated.add(*this, &SceneLoader::LoadGameOver);
}

void Hero::onDisable() {
    if (life_)
        life_->Defeated.remove(this);
}

void DamageCause::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, damage);
}

void DamageEffect::Trigger(const DamageCause& cause) {
    if (auto* life = object().componentInParents<Life>())
        life->DealDamage(cause.damage);
}

void DamageArea::onTriggerEnter(Collider& other) {
    if (auto* effect = other.object().component<DamageEffect>())
        effect->Trigger(*this);
}

} // namespace korvanth
