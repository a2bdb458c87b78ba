// The record that a hit carries. An attacker fills one and delivers it with `sendTo`.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/time/time.h"

namespace korvanth {

class Fighter;
class Object;
class Weapon;

struct Damag {
    enum class ElementType { None, All, Fire, Ice, Lightning, Poision, Blood, Light, Dark };

    Damag() = default;
    /// A hit by that weapon. This rolls for a critical hit, which may heal the weapon's owner.
    Damag(Weapon& weapon, Object* receiver);

    /// Delivers the hit as the message "ReceiveDamage".
    void sendTo(Object& target) const;

    Ref<Fighter> creator;
    Ref<Object> damageReceiver;
    /// The push points away from here.
    Vec3 origin;
    int damageAmount = 0;
    float pushForce = 0;
    /// Seconds for which the receiver cannot move, counted from `damageTime`.
    float freezeTime = 0;
    float damageTime = Time::now();
    bool isCritical = false;
    ElementType elementType = ElementType::None;
};

} // namespace korvanth
