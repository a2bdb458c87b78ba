// The parts of the HUD that follow the player's current weapon.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class Player;
class RangedWeapon;
class Text;

class WeaponDisplay : public Component {
public:
    Ref<Player> player;

    void describe(Schema& schema) override;
    void start() override;

protected:
    virtual void weaponChanged() = 0;
};

/// The shots in the clip and in reserve; blank for a weapon that is not ranged.
class AmmoUI : public WeaponDisplay {
public:
    Ref<RangedWeapon> weapon;
    Ref<Text> splitterText, currentClipAmmoText, totalAmmoText;

    void describe(Schema& schema) override;

    void UpdateHUD();

private:
    void weaponChanged() override;
};

/// Sits on an image and gives it the weapon's picture.
class CurrentWeaponIcon : public WeaponDisplay {
public:
    void UpdateHUD();

private:
    void weaponChanged() override { UpdateHUD(); }
};

} // namespace korvanth
