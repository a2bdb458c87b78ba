// One attack of a ranged weapon. It starts from the weapon's settings, lets a line of the bullet pattern change them,
// and then creates its bullets one by one. Several salvos of one weapon may overlap, each with values of its own.
#pragma once

#include "weapons/ranged_weapon.h"

#include <optional>

namespace korvanth {

struct Salvo {
    /// More than this in one salvo is a slip of the pen that would stall the game.
    static constexpr int maxBullets = 2000;
    static constexpr float noSpeedCap = 99;

    static Routine fire(Ref<RangedWeapon> weapon, RangedWeapon::SalvoCallback callback, bool useCustomStartPosition);

    /// The lists below are used round and round, one element for each bullet.
    static float elementFor(const std::vector<float>& list, int bullet, float otherwise) {
        return list.empty() ? otherwise : list[static_cast<std::size_t>(bullet) % list.size()];
    }

    /// Throws if the weapon's owner is no enemy.
    main::Enemy& ownerEnemy() const;

    Ref<RangedWeapon> weapon;

    int currentInstantBulletCount;
    float currentRotationStartOffset;
    float currentBulletSpacingInterval;
    float currentSiblingBulletAngle;
    float currentForwardOffset;
    /// For bullets that the speed-ratio list does not reach.
    float currentSpeedRatio = 1;
    int currentBounce;
    bool currentEnableBounceOnScreenBorder;
    std::vector<int> skipIndexes;
    std::vector<float> orthogonalOffsets;
    std::vector<float> forwardOffsets;
    std::vector<float> currentSpeedRatios;
    std::vector<float> x_acc_speeds;
    std::vector<float> y_acc_speeds;
    float x_max_speed = noSpeedCap;
    float y_max_speed = noSpeedCap;
    bool useRelativeTargetPosition = false;
    Vec3 targetPosition;
    /// Where the fan begins, so that it is centred on the weapon's aim: the angle and the sideways offset of bullet 0.
    float startAngle = 0;
    float startOrthogonalOffset = 0;
    /// The first bullet to reach the bottom of the view ends the weapon's cooldown, and so does the last to go.
    bool watchesScreenBottom = false;

    /// Negative: no gun.
    int createGunIndex = -1;
    Vec3 createGunPosition;
    bool enableCreateGunRotation = false;
    float createGunRotation = 0;
    /// Negative: the gun stays.
    float destroyCreatedGunDelay = -1;

    /// Seconds to wait before the next command.
    std::optional<float> pause;
    /// Nothing more happens, and the line does not advance.
    bool ended = false;

private:
    Salvo(RangedWeapon& firing, bool useCustomStartPosition);

    /// A salvo that runs on an exploding bullet may outlive its weapon.
    bool isOver() const { return ended || !weapon; }
    Routine runLine();
    void createGun() const;
    void chooseTarget() const;
    void centreFan();
    void showMuzzle() const;
    Routine createBullets();
    bool drawSpacingWait() const;
    void cacheBullets() const;

    // One bullet; see salvo_bullet.cpp.
    void createBullet(int index);
    const Object& nextTemplate() const;
    Object& placeBullet(const Object& original);
    Object& takeEnemyBullet(const Object& original) const;
    Vec3 enemyStartPoint() const;
    Vec3 screenLeftPoint() const;
    Vec3 playerStartPoint();
    void setFlight(FlamingSword& bullet, int index) const;
    void setPlaceInFan(FlamingSword& bullet, int index);
    void resize(Object& bullet) const;

    bool useCustomStartPosition_;
    RangedWeapon::BulletList bulletList_;
};

} // namespace korvanth
