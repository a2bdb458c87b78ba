/*
 * Fills the record of a hit from the weapon's present values and delivers it as a message. The
 * critical roll is made once, during construction, so whoever reads the record later sees the same
 * result. A critical hit doubles the damage and may heal the weapon's owner at once, before the
 * hit is sent.
 */
#include "actors/damag.h"

#include "actors/fighter.h"
#include "core/names.h"
#include "core/skill_keys.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "engine/system/text.h"
#include "weapons/weapon.h"

namespace korvanth {
namespace {

constexpr int criticalFactor = 2;

/// Walls have no life to steal.
void stealLife(Fighter& thief, const Object* victim) {
    // Without a victim there is no layer to test, and the thief is healed.
    if (victim) {
        const std::string& layer = victim->layer().name();
        Log::info("damageReceiver layer name: {0}", layer);
        if (containsIgnoreCase(layer, LayerNames::blocking))
            return;
    }
    // Each matching skill heals by its own skillDamage, whatever the hit's damage; the cast drops
    // the fraction, so 2.7 heals 2.
    for (const SkillRecord& skill : thief.skills)
        if (skill.skillName == SkillKeys::hpStealthForCrit)
            thief.Heal(static_cast<int>(skill.skillDamage));
}

} // namespace

Damag::Damag(Weapon& weapon, Object* receiver)
    : creator(weapon.ownerFighterComp()), damageReceiver(receiver), origin(weapon.object().position()),
      damageAmount(weapon.damagePoint()), pushForce(weapon.currentPushForce()), freezeTime(weapon.freezeTime),
      isCritical(Random::value() < weapon.criticalProbability()), elementType(weapon.damageElementType) {
    if (!isCritical)
        return;
    damageAmount *= criticalFactor;
    // A weapon without an owner still deals its critical damage, but nobody is healed.
    if (creator)
        stealLife(*creator, receiver);
}

void Damag::sendTo(Object& target) const {
    target.sendMessage(Messages::receiveDamage, *this);
}

} // namespace korvanth
