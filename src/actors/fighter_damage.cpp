// How a fighter takes a hit, shows it, and dies.
#include "actors/fighter.h"
#include "actors/floating_text.h"
#include "actors/level_access.h"
#include "actors/player.h"
#include "core/names.h"
#include "core/skill_keys.h"
#include "engine/math/random.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/system/text.h"
#include "engine/time/tween.h"
#include "gameflow/game_manager.h"
#include "progression/loot_container.h"
#include "ui/ui_manager.h"

namespace korvanth {
namespace {

constexpr float blinkInterval = 0.2f;
constexpr float damagedAnimationDuration = 0.2f;
constexpr float gunHitDuration = 0.1f;
/// Seconds that the last particles of a death get to fade.
constexpr float deathParticleGrace = 2;

constexpr float instantKillHpShare = 0.5f;
constexpr float instantKillChance = 0.1f;

constexpr float criticalNumberSpeedUp = 5.f / 3;

// The comparison is strict, so -99 itself yields the shared value, while 0 or -1 counts as a
// setting of the fighter's own.
float overridden(float own, float shared) {
    return own > Fighter::noOverride ? own : shared;
}

float jitter(float reach) {
    return Random::range(-reach, reach);
}

std::string damageNumberPrefix(const Fighter& fighter, const UIManager& ui) {
    // The word "ignore" stands for no override; any other text is used as it is.
    if (fighter.damageNumberPrefixOverride != "ignore")
        return fighter.damageNumberPrefixOverride;
    const std::string prefix = ui.damageNumberPrefix.value_or("");
    return isBlank(prefix) ? prefix : "-";
}

} // namespace

// Immunity to the element drops the hit altogether. The time window only keeps it from being
// accepted: the check for death below still runs, so a hit inside the window can still bring an
// instant kill.
void Fighter::ReceiveDamage(const Damag& dmg) {
    if (isImmuneTo(dmg.elementType))
        return;
    if (Time::now() - lastImmune >= ImmuneTime)
        acceptHit(dmg);
    // The base `Death` clears `isAlive`, which keeps later hits from killing the fighter and
    // dropping its loot again.
    if (isAlive && (hitPoint_ <= 0 || isKilledInstantly())) {
        // Evens out both ways of dying: an instant kill leaves points above zero, a heavy hit
        // leaves them below.
        setHitPoint(0);
        Death(true);
        DropItem();
    }
}

bool Fighter::isImmuneTo(Damag::ElementType element) const {
    using enum Damag::ElementType;
    // Hits without an element pass whatever the setting. Otherwise `All` refuses them, and a
    // single element refuses only its own kind.
    return element != None && (element == immuneElementType || immuneElementType == All);
}

void Fighter::acceptHit(const Damag& dmg) {
    // Pruning at each accepted hit keeps the list from growing with hits whose freeze is over.
    forgetExpiredDamages();
    recentDamages.push_back(dmg);
    lastImmune = Time::now();
    setHitPoint(hitPoint_ - dmg.damageAmount);
    pushAwayFrom(dmg);
    showHit(dmg);
}

void Fighter::forgetExpiredDamages() {
    // A hit at time 3 with a freeze of 0.5 is kept up to 3.5 and dropped after that.
    std::erase_if(recentDamages, [](const Damag& dmg) { return Time::now() - dmg.damageTime > dmg.freezeTime; });
}

void Fighter::pushAwayFrom(const Damag& dmg) {
    // Points from the origin of the hit to the fighter and replaces any earlier push rather than
    // adding to it. An origin at x = 1, a fighter at x = 3 on the same height and a force of 4
    // give (4, 0, 0).
    if (enablePushWhenDamaged)
        pushDirection = (object().position() - dmg.origin).normalized() * dmg.pushForce;
}

void Fighter::showHit(const Damag& dmg) {
    if (enableDamageBouncing && spriteRenderer)
        Tweens::punchScale(spriteRenderer->object(), damageBouncingStrengthVec, damageBouncingDuration,
                           damageBouncingVibrato);
    if (animator)
        animator->setTrigger("Damaged");
    if (damagedAnimation)
        startRoutine(showDamagedAnimation());
    if (enableDamagedBlink)
        startRoutine(blink(1, blinkInterval));
    if (damagedParticle)
        damagedParticle->restart();
    playSoundAt(damagedSoundName, object().position());
    showDamageText(dmg);
    if (const GameManager* game = GameManager::instance; enableDamagedShowGunHit && game && game->gunHit)
        instantiate(*game->gunHit, &object()).destroy(gunHitDuration);
    if (shakeCameraWhenDamaged)
        shakeCamera(*this);
}

Routine Fighter::showDamagedAnimation() {
    damagedAnimation->setActive(true);
    if (damagedAnimationRotationStart != 0 && damagedAnimationRotationEnd != 0)
        damagedAnimation->setRotation(Random::range(damagedAnimationRotationStart, damagedAnimationRotationEnd));
    co_await seconds(damagedAnimationDuration);
    // The animation object may have gone during the wait, so the reference is tested again.
    if (damagedAnimation)
        damagedAnimation->setActive(false);
}

Routine Fighter::blink(int count, float interval) {
    for (int i = 0; i < count && spriteRenderer; ++i) {
        spriteColor = Color::red;
        co_await seconds(interval);
        // Reads the normal colour after the wait, so a tint that arrived during the red phase is
        // what the blink returns to.
        spriteColor = spriteNormalColor;
        co_await seconds(interval);
    }
}

void Fighter::showDamageText(const Damag& dmg) {
    const UIManager* ui = levelInterface();
    if (!ui)
        return;
    const Vec3 offset{ui->damageNumberStartPositionOffsetX + jitter(ui->damageNumberStartPositionJitterX),
                      overridden(damageNumberStartPositionOffsetY, ui->damageNumberStartPositionOffsetY) +
                          jitter(ui->damageNumberStartPositionJitterY),
                      0};
    float speed = overridden(damageNumberSpeed, ui->damageNumberSpeed);
    float duration = overridden(damageNumberDuration, ui->damageNumberDuration);
    int fontSize = ui->damageNumberFontSize;
    Color color = overrideDamageNumberColor ? damageNumberColor : Color::white;
    // Red replaces even the fighter's own number colour. With a speed of 3 and a duration of 0.5 a
    // number travels 1.5 units; a critical one moves at 5 for 1 second and travels 5.
    if (dmg.isCritical) {
        color = Color::red;
        fontSize *= 2;
        speed *= criticalNumberSpeedUp;
        duration *= 2;
    }

    const std::string number = damageNumberPrefix(*this, *ui) + std::to_string(dmg.damageAmount);
    if (FloatingText* text = GameManager::instance->ShowText(number, fontSize, color, object().position() + offset,
                                                             {0, speed, 0}, duration))
        text->sizeAnimationType = ui->damageNumberSizeAnimationType;
}

// The skill is looked up on the player, not on the fighter that is hit. The share must lie below
// one half, so 49 of 100 qualifies and 50 does not. The random draw comes last and is made only
// when all else holds. Asking for the share may also lower hit points that exceed the maximum.
bool Fighter::isKilledInstantly() {
    const Player* player = levelPlayer();
    return player && player->findSkill(SkillKeys::lowEnemyHpInstantKill) &&
           containsIgnoreCase(object().name(), NameParts::enemy) && hpPercent() < instantKillHpShare &&
           Random::value() < instantKillChance;
}

// With `destroy` false the object stays, so that the fighter can be revived; `isAlive` then tells
// the delayed hiding whether that has happened.
void Fighter::Death(bool destroy) {
    isAlive = false;
    if (shakeCameraWhenDeath)
        shakeCamera(*this);
    showBottomBar(false);
    if (hideSpriteAfterDeathDelay >= 0)
        startRoutine(hideSpriteAfter(hideSpriteAfterDeathDelay));
    if (deathParticle)
        deathParticle->restart();
    if (!destroy)
        return;

    // The sprite vanishes at once while the object stays for the particles: a duration of 1.5
    // delays its destruction by 3.5 seconds. Without particles the delay is 0.
    if (deathParticle && spriteRenderer)
        spriteRenderer->setEnabled(false);
    object().destroy(deathParticle ? deathParticle->duration + deathParticleGrace : 0);
}

Routine Fighter::hideSpriteAfter(float delay) {
    co_await seconds(delay);
    // A revival may have come first.
    if (spriteRenderer && !isAlive)
        spriteRenderer->setEnabled(false);
}

void Fighter::DropItem() {
    if (auto* loot = object().component<LootContainer>())
        loot->DropLoot();
}

} // namespace korvanth
