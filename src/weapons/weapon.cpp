/*
 * Runs a weapon's frame: update decides whether to attack, attack records the time and calls the
 * virtual NormalAttack, and lateUpdate turns the weapon while the swing window is open. The time
 * of the last attack is shared by the cooldown, the computed stroke and the return of the owner's
 * gravity. Rage is a timed state that launches a flaming sword with each attack and pauses while
 * the weapon is disabled. The owner's components are cached and looked up again when the owner
 * changes.
 */
#include "weapons/weapon.h"

#include "actors/health.h"
#include "actors/level_access.h"
#include "actors/player.h"
#include "core/names.h"
#include "core/show.h"
#include "core/util.h"
#include "enemies/enemy.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/system/log.h"
#include "engine/system/text.h"
#include "gameflow/game_manager.h"
#include "gameflow/seams.h"
#include "weapons/flaming_sword.h"
#include "weapons/trail.h"
#include "weapons/weapon_keys.h"

namespace korvanth {
namespace {

constexpr const char* swingTrigger = "Swing";
constexpr float swingTrailSeconds = 0.5f;
constexpr float flamingSwordMoveJitter = 3.2f;
constexpr int repairAmount = 5;

/// The computed swing of a holder who faces right: a short wind-up, then a stroke the other way.
float strokeAngle(float elapsed) {
    constexpr float windUpSeconds = 0.08f;
    constexpr float windUpDegrees = 30;
    constexpr float strokeDegreesPerSecond = 600;
    return elapsed < windUpSeconds ? windUpDegrees * elapsed / windUpSeconds : -strokeDegreesPerSecond * elapsed;
}

bool keyFires(Key key, Weapon::KeyPressType type) {
    if (type == Weapon::KeyPressType::Full)
        return Input::held(key);
    return type == Weapon::KeyPressType::KeyDown ? Input::pressed(key) : Input::released(key);
}

bool rageRequested() {
    return Input::pressed(Key::R) || weaponKeysOnScreen().rage;
}

} // namespace

void Weapon::describe(Schema& schema) {
    Colliderable::describe(schema);
    KORVANTH_SETTINGS(schema, name, owner_, weaponLevel, levelsDamagePoint, pushForce, damageElementType, freezeTime,
                      criticalProbability_, canDamagePlayer, canDamageEnemy, repairItemId);
    KORVANTH_SETTINGS(schema, autoAttack, startAttackDelay, attackKey, attackKeyPressType, attackDecreaseStamina,
                      cameraShakeOnAttack, attackSoundName, attackChangeGravityScale, attackGravityScale,
                      attackGravityScaleDuration);
    KORVANTH_SETTINGS(schema, swingCoolDown_, swingDelay, swingDuration, autoSwingDuration,
                      disableIsSwingWhenDestroyBullet, weaponSwing, swingUsingAnimator, handSwing, handAnimator,
                      showTrailWhenAttack);
    KORVANTH_SETTINGS(schema, autoTarget, useAoeHintPoistionAsTarget, allowChangeRotation, swingAllowChangeRotation);
    KORVANTH_SETTINGS(schema, CanRageSkill, raging, ragingTime, rageState, flamingSword);
    KORVANTH_SETTINGS(schema, SpriteRenderer, bullet, bullets, alternateBulletsOnEachAttack, slashLight, gunfire,
                      gunFires, gunFiresInterval);
    KORVANTH_OPERATIONS(schema, &Weapon::NormalAttack, &Weapon::repair, &Weapon::UpgradeWeapon,
                        &Weapon::SetWeaponLevel);
    // Reading this one may change weaponLevel. The critical chance and the cooldown below read
    // with skills applied but write the base, so writing back a value just read would count the
    // skills twice.
    schema.property("damagePoint", &Weapon::damagePoint);
    schema.property("criticalProbability", &Weapon::criticalProbability, &Weapon::setCriticalProbability);
    schema.property("swingCoolDown", &Weapon::swingCoolDown, &Weapon::setSwingCoolDown);
    schema.property("isSwing", &Weapon::isSwing, &Weapon::setIsSwing);
    schema.property("lastSwing", [](Weapon& self) { return self.lastSwing; });
    schema.property("successiveHitEnemyCount", [](Weapon& self) { return self.successiveHitEnemyCount; });
}

void Weapon::onCreate() {
    if (!SpriteRenderer)
        SpriteRenderer = object().component<korvanth::SpriteRenderer>();
}

// Acts only for a weapon that comes back after start has run. A rage that onDisable paused goes on
// with the seconds it had left.
void Weapon::onEnable() {
    if (!hasStarted())
        return;
    startPolling();
    if (raging)
        resumeRage();
}

void Weapon::start() {
    hasStarted_ = true;
    Colliderable::start();
    animator = object().component<Animator>();
    show(rageState, false);
    createTime = Time::now();
    // The base value, without the skills that swingCoolDown() applies.
    originalAttackCd = swingCoolDown_;
    if (const Rigidbody* body = ownerBody(); body && attackChangeGravityScale)
        originalGravityScale_ = body->gravityScale;
}

/// A weapon that is put away loses its routines, so what they would have undone is undone here.
void Weapon::onDisable() {
    isSwing_ = false;
    if (showTrailWhenAttack)
        setTrailVisible(false);
    restoreGravity();
    // The rage waits with the weapon, and what is left of it runs on when the weapon comes back.
    if (raging) {
        rage_.stop();
        // Put away 1.5 s into a rage of 4 s, the weapon keeps 2.5 s. Rage that was already used up
        // before an earlier pause is not counted again, since rageResumed_ is renewed at each
        // resumption.
        rageLeft_ -= Time::now() - rageResumed_;
    }
}

void Weapon::update() {
    // An enemy needs both flags to use its weapon. While either is off, the gravity and rage steps
    // below are skipped as well.
    if (const main::Enemy* enemy = ownerEnemy(); enemy && !(enemy->enableBehave && enemy->enableWeaponAttack))
        return;
    // Applies to enemies' weapons too: they rest when the player is dead or absent.
    if (const Player* player = levelPlayer(); !player || !player->isAlive)
        return;
    // payStamina must come last, because it takes the stamina; an attack that is not wanted or not
    // ready then costs nothing.
    if (attackRequested() && isReady() && payStamina())
        attack();
    if (Time::now() - lastSwing > attackGravityScaleDuration)
        restoreGravity();
    if (CanRageSkill && !raging && rageRequested())
        startRage();
}

void Weapon::lateUpdate() {
    if (!isSwing_ || swingUsingAnimator || !owner_)
        return;
    // Counted from the attack, not from the opening of the window: with a swingDelay of 0.1 s the
    // first angle shown is already about -60.
    const float angle = strokeAngle(Time::now() - lastSwing);
    // Mirrors the stroke for a holder who faces left: 15 degrees become 165.
    object().setLocalRotation(owner_->localScale().x > 0 ? angle : 180 - angle);
}

bool Weapon::attackRequested() const {
    if (autoAttack || keyFires(attackKey, attackKeyPressType))
        return true;
    const WeaponKeys keys = weaponKeysOnScreen();
    return keys.attack || (keys.spellCard && Util::isSpellCardWeaponName(name));
}

bool Weapon::isReady() const {
    // The first attack waits only for startAttackDelay, as lastSwing is still 0. Later ones also
    // need more than a full cooldown since the last.
    return Time::now() - createTime > startAttackDelay && (lastSwing == 0 || Time::now() - lastSwing > swingCoolDown());
}

// Returns whether the attack may go ahead. A stamina equal to the cost is enough; with less,
// nothing is taken and no cooldown begins. An owner without a Stamina component attacks for free,
// with an error in the log.
bool Weapon::payStamina() {
    if (attackDecreaseStamina <= 0)
        return true;
    Stamina* stamina = owner_ ? owner_->component<Stamina>() : nullptr;
    if (!stamina) {
        Log::error("No Stamina component");
        return true;
    }
    if (stamina->value() < attackDecreaseStamina)
        return false;
    stamina->add(-attackDecreaseStamina);
    return true;
}

void Weapon::attack() {
    // Set before anything else, so that whatever NormalAttack starts already sees the time of this
    // attack.
    lastSwing = Time::now();
    NormalAttack();
    if (raging)
        CreateFlamingSword(0);
    else
        show(rageState, false);
    // The flag keeps a second attack from setting the scale again. That attack still prolongs the
    // effect, because update counts the duration from lastSwing.
    if (Rigidbody* body = attackChangeGravityScale && !gravityScaleChanged_ ? ownerBody() : nullptr) {
        body->gravityScale = attackGravityScale;
        gravityScaleChanged_ = true;
    }
}

Rigidbody* Weapon::ownerBody() const {
    return owner_ ? owner_->component<Rigidbody>() : nullptr;
}

// Called every frame once the duration is over, so the flag is cleared as it is read and later
// calls do nothing. The scale goes back to what start recorded, which drops any change made to it
// in between.
void Weapon::restoreGravity() {
    if (Rigidbody* body = std::exchange(gravityScaleChanged_, false) ? ownerBody() : nullptr)
        body->gravityScale = originalGravityScale_;
}

void Weapon::NormalAttack() {
    resetCollideTimes();
    if (cameraShakeOnAttack)
        shakeCamera(*this);
    playSoundAt(attackSoundName, object().position());
}

// The animations and the trail begin at once, while the swing window opens only after swingDelay.
// A weapon with neither weaponSwing nor handSwing gets no window and no trail.
Routine Weapon::Swing() {
    if (weaponSwing && swingUsingAnimator && animator)
        animator->setTrigger(swingTrigger);
    if (handSwing && handAnimator)
        handAnimator->setTrigger(swingTrigger);
    if (!weaponSwing && !handSwing)
        co_return;
    if (showTrailWhenAttack)
        startRoutine(ShowTrail(swingTrailSeconds));
    if (swingDelay > 0)
        co_await seconds(swingDelay);
    isSwing_ = true;
    // With a cooldown of 0.8 s and a delay of 0.2 s, an automatic window stays open for 0.6 s. The
    // wait cannot be negative, since swingCoolDown() never returns less than swingDelay.
    co_await seconds(autoSwingDuration ? swingCoolDown() - swingDelay : swingDuration);
    isSwing_ = false;
}

Routine Weapon::ShowTrail(float duration) {
    setTrailVisible(true);
    co_await seconds(duration);
    setTrailVisible(false);
}

void Weapon::setTrailVisible(bool visible) {
    // Only starts or stops the making of new after-images; those already left behind fade by
    // themselves.
    if (Trail* trail = object().componentInChildren<Trail>())
        trail->visible = visible;
}

void Weapon::startRage() {
    raging = true;
    show(rageState, true);
    rageLeft_ = ragingTime;
    resumeRage();
}

// Shared by a new rage and one that comes back. rageLeft_ must be set before the call, as the
// routine waits for that long.
void Weapon::resumeRage() {
    rageResumed_ = Time::now();
    rage_ = startRoutine(WaitingForRestRageSkill());
}

Routine Weapon::WaitingForRestRageSkill() {
    co_await seconds(rageLeft_);
    endRage();
}

void Weapon::endRage() {
    // Raging again needs this to be set anew. Clearing both flags also stops update from starting
    // another rage at the next key press.
    CanRageSkill = false;
    raging = false;
    if (Player* player = levelPlayer())
        player->rage = 0;
    refreshInterface();
}

void Weapon::CreateFlamingSword(float startPositionJitter) {
    if (!flamingSword)
        return;
    Object& launched = instantiate(*flamingSword, object().position());
    const Ref<FlamingSword> projectile = launched.component<FlamingSword>();
    projectile->owner = owner_;
    projectile->weapon = &object();
    projectile->startPositionJitter = startPositionJitter;
    projectile->moveJitterScale = flamingSwordMoveJitter;
    // Comes last, so that a template kept inactive wakes with its owner, weapon and jitter already
    // filled in.
    launched.setActive(true);
}

bool Weapon::canDamage(Collider& coll) {
    const Object& target = coll.object();
    // The player is recognised by the object's name; every other fighter counts as an enemy here.
    return target.tag() == Tags::fighter && (target.name() == ObjectNames::player ? canDamagePlayer : canDamageEnemy);
}

void Weapon::damage(Collider& coll) {
    Damag(*this, nullptr).sendTo(coll.object());
}

void Weapon::repair() {
    ItemBag* bag = Seams::get().bag.get();
    Health* durability = object().component<Health>();
    if (repairItemId == -1 || !bag || !durability)
        return;
    // The bag is asked last, so no item is spent on a weapon that needs no repair. Of a maximum of
    // 20, a value of 14 is raised to 19 while 15 is refused, so a repair never overshoots.
    if (durability->value() < durability->maxValue() - repairAmount && bag->use(repairItemId)) {
        durability->add(repairAmount);
        refreshInterface();
    }
}

void Weapon::UpgradeWeapon() {
    ++weaponLevel;
    showLevelSprite(std::ssize(GameManager::instance->weaponSprites));
}

void Weapon::SetWeaponLevel(int level) {
    weaponLevel = level;
    const std::ptrdiff_t spriteCount = std::ssize(GameManager::instance->weaponSprites);
    Log::info("weapon level is {0}, GameManager.instance.weaponSprites.Count is {1}", level, spriteCount);
    // The last picture shows only after an upgrade.
    showLevelSprite(spriteCount - 1);
}

// A level outside the range keeps the present picture. With five sprites, SetWeaponLevel can show
// indices 0 to 3 and UpgradeWeapon also 4.
void Weapon::showLevelSprite(std::ptrdiff_t levelLimit) {
    if (SpriteRenderer && weaponLevel >= 0 && weaponLevel < levelLimit)
        SpriteRenderer->sprite = GameManager::instance->weaponSprites[weaponLevel];
}

void Weapon::setOwner(Object* owner) {
    owner_ = owner;
    // Forces a fresh lookup even when the same owner is set again, for instance after its
    // components have changed.
    knownOwner_ = nullptr;
}

void Weapon::lookUpOwner() const {
    if (knownOwner_ == owner_ || !owner_)
        return;
    knownOwner_ = owner_;
    // A Fighter on the weapon itself takes precedence over the owner's, so its skills are the ones
    // that count.
    Fighter* own = object().component<Fighter>();
    ownerFighterComp_ = own ? own : owner_->component<Fighter>();
    ownerEnemy_ = owner_->component<main::Enemy>();
}

Fighter* Weapon::ownerFighterComp() const {
    lookUpOwner();
    return owner_ ? ownerFighterComp_.get() : nullptr;
}

main::Enemy* Weapon::ownerEnemy() const {
    lookUpOwner();
    return owner_ ? ownerEnemy_.get() : nullptr;
}

bool Weapon::isEnemyWeapon() const {
    // Goes by the object's name, while ownerEnemy goes by the component, so the two can differ.
    return owner_ && containsIgnoreCase(owner_->name(), NameParts::enemy);
}

bool Weapon::isBeam() const {
    return containsIgnoreCase(name, NameParts::beam);
}

} // namespace korvanth
