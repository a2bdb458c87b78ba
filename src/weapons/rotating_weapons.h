// Bullets that circle their owner, and the weapon that keeps a ring of them.
#pragma once

#include "weapons/flaming_sword.h"
#include "weapons/ranged_weapon.h"

#include <map>

namespace korvanth {

/// Circles the player in whole degrees, whatever its `movementType`.
class RotatingBullet : public FlamingSword {
public:
    int angle = 0;
    int angleSpeed = 10;

    void describe(Schema& schema) override;

protected:
    Routine updateBullet() override;
};

/// Keeps the bullets of its last salvo, and replaces them when it attacks or a skill that shapes them changes.
class RotatingBulletWeapon : public RangedWeapon {
public:
    bool attackAtStart = true;
    bool enableResetBullets = true;

    void describe(Schema& schema) override;
    void onEnable() override;
    void start() override;
    void NormalAttack() override { resetBullets(); }

    /// Degrees for each step of a bullet, with the weapon's level bonuses.
    int angleSpeed() const;
    void resetBullets();

private:
    void spreadOut(const BulletList& salvo);
    void watchSkills();
    Routine checkResetBullets();
    bool noteSkillCount(std::string_view skillName);

    int angleSpeed_ = 10;
    BulletList orbitingBullets_;
    /// What the ring was made for: the level of the weapon's own skill, and how many of each other skill were held.
    std::map<std::string, int, std::less<>> prevSkillsLevel_;
    RoutineHandle watching_;
};

} // namespace korvanth
