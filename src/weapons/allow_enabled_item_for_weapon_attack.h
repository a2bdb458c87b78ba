// Locks an ability's button while its weapon's owner lacks the stamina for an attack.
#pragma once

#include "progression/allow_enabled_item.h"

namespace korvanth {

class Weapon;

class AllowEnabledItemForWeaponAttack : public AllowEnabledItem {
public:
    Ref<Weapon> weapon;
    /// The text that answers a tap on the overlay: its size, seconds, height above the tap and upward speed.
    int hintTextSize = 14;
    float hintTextDuration = 1;
    float hintTextOffsetRatio = 0.1f;
    float hintTextSpeedRatio = 1;

    void describe(Schema& schema) override;
    void start() override;
    void update() override { UIUpdate(); }

    bool isEnabled() override;

private:
    bool weaponCanAttack() const;
    void explainLock() const;
};

} // namespace korvanth
