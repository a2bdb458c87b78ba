// The projectile that every bullet carries. A salvo sets its fields; it then arms itself, moves in fixed steps, hits
// what it touches, and at last hides and is destroyed or, if an enemy fired it, goes back to the pool.
#pragma once

#include "actors/colliderable.h"
#include "actors/damag.h"
#include "engine/assets/sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace korvanth {

class RangedWeapon;
class SpriteRenderer;
class Weapon;

class FlamingSword : public Colliderable {
public:
    enum class BulletMovementType { Forward, PlayerRotating };

    BulletMovementType movementType = BulletMovementType::Forward;
    /// Units a second. A circling bullet's radius is the length of one step.
    float speed = 4;
    float speedRatio = 1;
    /// Added to the direction's components at every step, up to the caps.
    float x_acc_speed = 0;
    float y_acc_speed = 0;
    float x_max_speed = 99;
    float y_max_speed = 99;
    float updateBulletInterval = 0.04f;
    float startUpdateBulletDelay = 0;
    /// The angle of flight, or the place on the orbit, in degrees.
    float moveAngle = 0;
    /// Degrees of orbit for each step.
    float moveAngleSpeed = 0;
    float moveJitterScale = 0;
    float shootDistance = 20;

    // Aim and start.
    float rotationOffset = 0;
    bool inverseSpeedDirection = false;
    /// An enemy's bullet flies at `targetPosition` instead of the player.
    bool useFixedTarget = false;
    Vec3 targetPosition;
    /// Along the direction, to its left, and up or down at random.
    float forwardOffset = 0;
    float orthogonalOffset = 0;
    float startPositionJitter = 0;

    /// Contacts until the bullet is spent.
    int penetration = 1;
    int bounce = 0;
    int bounceAngleOffset = 0;
    bool enableBounceOnScreenBorder = false;
    bool enableRealDamage = true;
    bool canBeBlocked = true;
    /// Seconds between hiding and removal.
    float destroyDelay = 0.5f;

    Ref<Object> owner;
    Ref<Object> weapon;

    Ref<SpriteRenderer> spriteRenderer;
    Ref<Object> bulletParticle;
    std::vector<Ref<Object>> objectsNeedHideImmediatelyWhenDestory;
    /// Cross-fades between `sprites` on `spriteRenderers`, and likewise for the head, at every fourth step.
    bool enableAlternateBulletSprite = false;
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    std::vector<Sprite> sprites;
    std::vector<Ref<SpriteRenderer>> headSpriteRenderers;
    std::vector<Sprite> headSprites;
    int currentSpriteRendererIndex = 0;
    int currentSpriteIndex = 0;

    // State.
    /// Set by the pool when it hands the bullet out again.
    bool isPoolObject = false;
    bool isHitEnemy = false;
    /// The place at the last fourth step, from which hits and bounce rays come.
    Vec3 prevPos;
    Vec3 originalSize;
    /// Game time of arming.
    float nowTime = 0;
    Ref<Weapon> weaponComp;
    Ref<RangedWeapon> cacheExplosionGun;
    /// The hit flash shown last.
    Ref<Object> gunHit;

    // Taken at arming, because a bullet may outlive its weapon and its owner.
    std::string cacheWeaponName;
    int cacheWeaponDamage = 0;
    float cacheWeaponPushForce = 0;
    float cacheWeaponFreezeTime = 0;
    Damag::ElementType cacheWeaponDamageElementType = Damag::ElementType::None;
    std::string cacheOwnerName;

    void describe(Schema& schema) override;
    void start() override;

    bool needCollide(Collider& coll) override;
    bool canDamage(Collider& coll) override;
    void damage(Collider& coll) override;

    /// Arms the bullet; with `callParent`, its contact counts and polling begin afresh too.
    void reset(bool callParent);
    /// Makes a bullet from the pool look and behave like its template again.
    void forgetLastLife(const Object& original);
    /// Aims the bullet, and turns its picture by the same angle.
    void updateSpeed();
    void doBounce(Vec2 moveVec, Vec2 normal);
    void alternateBulletSprite();
    /// Hides the bullet and removes it after `destroyDelay`. Further calls in the same life do nothing.
    void destroyBullet();
    /// Whether `destroyBullet` has run since the bullet was armed.
    bool isSpent() const { return spent_; }

    /// Seconds: range over speed, or the setting for a bullet without speed, with the weapon's level bonuses.
    float lifeTime() const;
    void setLifeTime(float seconds) { lifeTime_ = seconds; }
    /// A unit vector after aiming; acceleration changes its length.
    Vec2 direction() const { return direction_; }
    void setDirection(Vec2 direction) { direction_ = direction; }
    float x_speed() const { return direction_.x * speed; }
    float y_speed() const { return direction_.y * speed; }
    bool explodeOnHit() const { return explodeOnHit_; }
    /// Also takes the explosion gun from `weapon`.
    void setExplodeOnHit(bool explode);

protected:
    virtual Routine updateBullet();

private:
    /// What the rules ask about the weapon and the owner, answered once so that steps and contacts compare no names.
    struct Traits {
        bool ownerIsPlayer = false;
        bool ownerIsEnemy = false;
        bool ownerFacesLeft = false;
        bool isBeam = false;
        /// A sword or a beam: it hangs below its owner and so shares its facing.
        bool isAttached = false;
        bool passesObstacles = false;
        bool autoTarget = false;
        bool canReturn = false;
        float weaponRotation = 0;
        float lifeTimeFactor = 1;
        float extraSeconds = 0;
        /// How far beyond the view the bullet may fly.
        float viewMargin = 1;
    };

    void rememberWeapon();
    /// Follows the weapon's aim and the owner's facing for as long as they exist.
    void refreshAimTraits();
    void aim();
    std::optional<Vec3> aimedPoint() const;
    bool fliesMirrored() const;
    void accelerate();
    void move();
    float stepLength() const { return speed * speedRatio * updateBulletInterval; }
    Routine returnToPlayer();
    Routine checkDestroyBullet(float interval);
    Routine checkBounceOnBorder(float interval);
    void sendDamage(Object& target);
    Damag cachedHit(Object& target) const;
    void showGunHit(const Object& hitObj);
    void bounceOffEnemy();
    void hide();
    void showExtras(bool shown);
    Routine removeAfterDelay();

    Vec2 direction_;
    float lifeTime_ = 0.5f;
    bool explodeOnHit_ = false;
    bool spent_ = false;
    Traits traits_;
};

} // namespace korvanth
