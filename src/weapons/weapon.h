// The base of every weapon, the player's and the enemies'. It decides each frame whether its owner attacks, derives
// damage, critical chance and cooldown from the owner's skills, times the swing and runs the rage skill.
#pragma once

#include "actors/colliderable.h"
#include "actors/damag.h"
#include "engine/input/key.h"
#include "weapons/level_bonuses.h"

#include <string>
#include <vector>

namespace korvanth {

class Animator;
class DunmarrowGameManager;
class Fighter;
class Rigidbody;
class SpriteRenderer;
struct SkillRecord;

namespace main {
class Enemy;
}

class Weapon : public Colliderable {
public:
    /// Whether the attack key fires while held, on the press or on the release.
    enum class KeyPressType { Full, KeyDown, KeyUp };

    /// The weapon's key, which is also the key of the skill that levels it up.
    std::string name;
    /// The index into the two tables below; past their end, the last entry counts.
    int weaponLevel = 0;
    std::vector<int> levelsDamagePoint{1, 2, 3, 4, 5, 6, 7};
    std::vector<float> pushForce{2.0f, 2.2f, 2.5f, 3.0f, 3.3f, 3.6f, 4.0f};
    Damag::ElementType damageElementType = Damag::ElementType::None;
    /// Seconds for which a hit stops its receiver.
    float freezeTime = 0;
    /// Whom the weapon's own collider hurts.
    bool canDamagePlayer = false;
    bool canDamageEnemy = true;

    bool autoAttack = false;
    float startAttackDelay = 0;
    Key attackKey = Key::MouseLeft;
    KeyPressType attackKeyPressType = KeyPressType::Full;
    int attackDecreaseStamina = 0;
    bool cameraShakeOnAttack = false;
    std::string attackSoundName;
    bool attackChangeGravityScale = false;
    float attackGravityScale = 1;
    float attackGravityScaleDuration = 0.5f;

    /// Seconds from the attack to the swing window, and the least that the cooldown can be.
    float swingDelay = 0;
    float swingDuration = 0.5f;
    /// The window lasts until the cooldown ends.
    bool autoSwingDuration = false;
    bool disableIsSwingWhenDestroyBullet = true;
    bool weaponSwing = true;
    /// The animator's "Swing" clip replaces the computed stroke.
    bool swingUsingAnimator = false;
    bool handSwing = false;
    Ref<Animator> handAnimator;
    bool showTrailWhenAttack = false;

    // How the holder aims it.
    bool autoTarget = true;
    bool useAoeHintPoistionAsTarget = false;
    bool allowChangeRotation = true;
    bool swingAllowChangeRotation = true;

    bool CanRageSkill = false;
    bool raging = false;
    float ragingTime = 4;
    /// Shown while raging.
    Ref<Object> rageState;
    /// Launched at each attack while raging.
    Ref<Object> flamingSword;

    Ref<korvanth::SpriteRenderer> SpriteRenderer;
    Ref<Object> bullet;
    /// Takes the place of `bullet` unless empty.
    std::vector<Ref<Object>> bullets;
    bool alternateBulletsOnEachAttack = true;
    Ref<Object> slashLight;
    Ref<Object> gunfire;
    std::vector<Ref<Object>> gunFires;
    float gunFiresInterval = 0;
    /// The inventory item that repairs the weapon, or -1.
    int repairItemId = -1;

    // State.
    /// Hits since a bullet last missed altogether.
    int successiveHitEnemyCount = 0;
    /// The base cooldown at start-up.
    float originalAttackCd = 0;
    float createTime = 0;
    /// Game time of the last attack; 0 means never.
    float lastSwing = 0;
    Ref<Animator> animator;

    void describe(Schema& schema) override;
    void onCreate() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDisable() override;

    bool canDamage(Collider& coll) override;
    void damage(Collider& coll) override;
    virtual void NormalAttack();
    virtual void repair();

    Object* owner() const { return owner_; }
    /// A ranged weapon hands its owner on to an explosion gun that has none.
    virtual void setOwner(Object* owner);
    Fighter* ownerFighterComp() const;
    /// The owner as an enemy, or null.
    main::Enemy* ownerEnemy() const;
    /// Whether the owner's name marks it as an enemy.
    bool isEnemyWeapon() const;
    bool isBeam() const;

    /// Reading it also brings `weaponLevel` up to the level of the weapon's skill.
    int damagePoint();
    /// The entry of `pushForce` for the present level.
    float currentPushForce() const;
    /// These two read with the owner's skills applied, and write the base value.
    float criticalProbability() const;
    void setCriticalProbability(float base) { criticalProbability_ = base; }
    float swingCoolDown() const;
    void setSwingCoolDown(float base) { swingCoolDown_ = base; }
    float baseSwingCoolDown() const { return swingCoolDown_; }
    bool isSwing() const { return isSwing_; }
    void setIsSwing(bool open) { isSwing_ = open; }

    /// The owner's first skill of that key, or null.
    const SkillRecord* findSkill(std::string_view skillName) const;
    /// The summed value of all the owner's skills of that key.
    float skillSum(std::string_view skillName) const;
    /// `value` plus what the level of this weapon's own skill adds to the statistic.
    float withLevelBonuses(WeaponStat stat, float value) const;

    template <class T, class Apply>
    T findSkillAndApply(std::string_view skillName, T value, Apply apply, bool needWeaponEqualsSkillName) const {
        const SkillRecord* skill = needWeaponEqualsSkillName && name != skillName ? nullptr : findSkill(skillName);
        return skill ? apply(*skill, value) : value;
    }

    Routine Swing();
    Routine ShowTrail(float duration);
    void CreateFlamingSword(float startPositionJitter);
    void UpgradeWeapon();
    void SetWeaponLevel(int level);

protected:
    /// True when `onEnable` runs for a weapon that comes back, which has to take up its routines again.
    bool hasStarted() const { return hasStarted_; }
    void setTrailVisible(bool visible);
    /// What the falling-squares edition adds to a speed factor by now, at the rate that its manager holds; elsewhere 0.
    static float killRamp(float DunmarrowGameManager::*ratio);

private:
    bool attackRequested() const;
    bool isReady() const;
    bool payStamina();
    void attack();
    Rigidbody* ownerBody() const;
    void restoreGravity();
    void showLevelSprite(std::ptrdiff_t levelLimit);
    void startRage();
    void resumeRage();
    Routine WaitingForRestRageSkill();
    void endRage();
    void lookUpOwner() const;

    float criticalProbability_ = 0.01f;
    float swingCoolDown_ = 0.8f;
    bool hasStarted_ = false;
    bool isSwing_ = false;
    float originalGravityScale_ = 0;
    bool gravityScaleChanged_ = false;
    RoutineHandle rage_;
    /// Seconds of rage left when it last resumed, and the game time of that.
    float rageLeft_ = 0;
    float rageResumed_ = 0;
    Ref<Object> owner_;
    // The owner's components, looked up once for each owner.
    mutable const Object* knownOwner_ = nullptr;
    mutable Ref<Fighter> ownerFighterComp_;
    mutable Ref<main::Enemy> ownerEnemy_;
};

} // namespace korvanth
