// The base of everything that has hit points and can be hit. It keeps the hit points and the skills that shape them,
// takes hits, heals, and dies.
#pragma once

#include "actors/damag.h"
#include "core/skill_record.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

#include <optional>
#include <string_view>

namespace korvanth {

class Animator;
class Armor;
class ParticleSystem;
class SpriteRenderer;
class Weapon;

class Fighter : public Component {
public:
    /// A damage-number setting at or below this leaves the choice to the interface.
    static constexpr float noOverride = -99;

    bool isAlive = true;
    bool showHpAtScreenBottom = false;
    bool enableHpRegen = true;
    float hpRegenCd = 1;
    bool enableShowHealIcon = true;
    bool enableShowHealText = true;

    Ref<Armor> armor;
    /// In the order in which they are asked to take a hit.
    std::vector<Ref<Armor>> armors;
    /// Talents first, then the skills of this run as they were learned.
    std::vector<SkillRecord> skills;
    Signal<> skillsChanged;
    Signal<> hpChanged;

    /// `All` shuts out every hit that has an element.
    Damag::ElementType immuneElementType = Damag::ElementType::All;
    /// Seconds after an accepted hit in which no other is accepted.
    float ImmuneTime = 0.2f;
    float lastImmune = 0;
    /// The accepted hits that may still hold a mover in place.
    std::vector<Damag> recentDamages;

    bool enablePushWhenDamaged = true;
    Vec3 pushDirection;
    /// The share of the push that each step of the motor takes away.
    float pushRecoverySpeed = 0.2f;

    // How hits and death look and sound

    Ref<ParticleSystem> damagedParticle;
    Ref<ParticleSystem> deathParticle;
    Ref<Object> damagedAnimation;
    float damagedAnimationRotationStart = 0;
    float damagedAnimationRotationEnd = 0;
    bool enableDamageBouncing = false;
    float damageBouncingDuration = 0.5f;
    Vec3 damageBouncingStrengthVec;
    int damageBouncingVibrato = 1;
    float damageBouncingStrength = 3;
    float damageBouncingRandomness = 90;
    std::string damagedSoundName;
    bool enableDamagedBlink = true;
    bool enableDamagedShowGunHit = true;
    bool shakeCameraWhenDamaged = false;
    bool shakeCameraWhenDeath = false;
    /// Negative: never.
    float hideSpriteAfterDeathDelay = -1;

    std::string damageNumberPrefixOverride = "ignore";
    float damageNumberStartPositionOffsetY = noOverride;
    float damageNumberSpeed = noOverride;
    float damageNumberDuration = noOverride;
    bool overrideDamageNumberColor = false;
    Color damageNumberColor = Color::white;

    Ref<SpriteRenderer> spriteRenderer;
    /// What the sprite shows in this frame.
    Color spriteColor = Color::white;
    /// What a blink returns to.
    Color spriteNormalColor = Color::white;
    Ref<Animator> animator;
    bool animatorEnabledOriginal = true;
    bool spriteRendererEnabledOriginal = true;

    // Weapons

    Ref<Object> hand;
    /// Aiming turns the whole hand rather than each weapon in it.
    bool rotateHand = false;
    /// Two parallel lists, in the order of creation.
    std::vector<Ref<Object>> weaponInstances;
    std::vector<Ref<Weapon>> weaponInstancesComp;
    Ref<Object> ammoReloadProgressBar;
    /// The steps done, and the steps in all.
    Signal<int, int> ammoReloadProgressChanged;
    bool canAttackOutsideMapBorder = false;

    void describe(Schema& schema) override;
    void start() override;
    void lateUpdate() override;
    /// Sheds hits, push, blink and tint, so that a fighter comes back clean from a pool.
    void onDisable() override;

    /// Finds the animator, the armors and the sprite, and takes the sprite's colour as its own.
    void reset();

    int hitPoint() const { return hitPoint_; }
    void setHitPoint(int value);
    /// The maximum with every skill applied. Reading it lowers hit points that lie above it.
    int maxHitPoint();
    int baseMaxHitPoint() const { return maxHitPoint_; }
    /// Sets the base, to which skills add.
    void setMaxHitPoint(int base);
    float hpPercent();
    void increaseMaxHp(int amount);
    void Heal(int healingAmount);

    bool isSpeedUp() const { return isSpeedUp_; }
    void setIsSpeedUp(bool speedUp) { isSpeedUp_ = speedUp; }

    virtual void ReceiveDamage(const Damag& dmg);
    /// Grants and drops nothing by itself.
    virtual void Death(bool destroy);
    void DropItem();
    void showDamageText(const Damag& dmg);
    Routine blink(int count, float interval);

    /// Colours the fighter for a status effect. However many tints overlap, one `untint` brings its own colour back.
    void tint(Color color);
    void untint();

    /// The first held skill of that key, or null.
    const SkillRecord* findSkill(std::string_view skillName) const;
    /// Whether that first skill has reached level 1.
    bool hasLearned(std::string_view skillName) const;
    /// The sum of `skillDamage` over every held skill of that key.
    float skillSum(std::string_view skillName) const;
    /// The same with each value cut to a whole number first.
    int wholeSkillSum(std::string_view skillName) const;

    /// Appends a weapon to both lists.
    void addWeaponInstance(Weapon& weapon);

protected:
    virtual int maxHitPointBonus() const { return 0; }
    /// One tick of regeneration has restored that much.
    virtual void onRegenerated(int) {}

    void pushAwayFrom(const Damag& dmg);
    void forgetExpiredDamages();

private:
    void bindArmors();
    void showBottomBar(bool show);
    void setOwnColor(Color color);
    Routine regenerate();
    int takeRegenerationAmount();

    bool isImmuneTo(Damag::ElementType element) const;
    void acceptHit(const Damag& dmg);
    void showHit(const Damag& dmg);
    Routine showDamagedAnimation();
    bool isKilledInstantly();
    Routine hideSpriteAfter(float delay);

    int hitPoint_ = 0;
    /// The most hit points before skills add theirs; a fighter starts with them all.
    int maxHitPoint_ = 10;
    bool isSpeedUp_ = false;
    bool knowsOwnColor_ = false;
    std::optional<Color> untintedColor_;
};

/// Sets how long the first weapon on the object or below it waits before its first attack; does nothing without one.
void setStartAttackDelay(Object& armed, float delay);

namespace Util {

/// `apply(skill, value)` for the fighter's first skill of that key; without one, `value` as it is.
template <class Value, class Apply>
Value findSkillAndApply(const Fighter& fighter, std::string_view skillName, Value value, Apply apply) {
    const SkillRecord* skill = fighter.findSkill(skillName);
    return skill ? apply(*skill, value) : value;
}

} // namespace Util
} // namespace korvanth
