// How the player takes hits, turns invulnerable, dies and comes back.
#include "actors/level_access.h"
#include "actors/player.h"
#include "core/skill_keys.h"
#include "engine/physics/colliders.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/system/text.h"
#include "engine/widgets/joystick.h"
#include "gameflow/game_manager.h"
#include "gameflow/level_manager.h"
#include "gameflow/seams.h"
#include "platform/help_server.h"
#include "progression/armor.h"
#include "ui/timer_ui.h"
#include "ui/ui_manager.h"
#include "weapons/weapon.h"

#include <algorithm>

namespace korvanth {
namespace {

constexpr std::string_view impulseSourceName = "PlayerCameraImpulseSource";
constexpr int blinkCount = 2;
constexpr float blinkInterval = 0.1f;
constexpr float immuneAlpha = 0.3f;
constexpr float damagedVolumeDuration = 0.5f;
// Share of the damage as it was sent, before armor: a hit of 30 sends back 3.
constexpr float reflectedShare = 0.1f;
constexpr float lyingRotation = 90;
constexpr float autoRespawnDelay = 6;

// The reference is tested again after the wait, because the volume may be gone by then.
Routine flash(Ref<Volume> volume) {
    volume->weight = 1;
    co_await seconds(damagedVolumeDuration);
    if (volume)
        volume->weight = 0;
}

/// "attack_speed3,magnet1"
std::string skillsText(const std::vector<SkillRecord>& skills) {
    std::vector<std::string> entries;
    for (const SkillRecord& skill : skills)
        entries.push_back(skill.skillName + std::to_string(skill.skillLevel));
    return join(entries, ",");
}

} // namespace

// A hit during immunity does no harm, but the check for zero hit points and the refresh still run.
// Hit points are set to 0 before Death, so 3 points less a hit of 10 end as 0 and not as -7.
void Player::ReceiveDamage(const Damag& dmg) {
    if (!isAlive)
        return;
    if (!isImmune) {
        takeHit(dmg);
        showHit(dmg);
        reflect(dmg);
    }
    if (hitPoint() <= 0) {
        setHitPoint(0);
        Death(true);
    }
    refreshInterface();
}

// Immunity starts with the hit itself, so later hits are turned away in ReceiveDamage until it is
// lifted. Hit points and hpLosed count what armor let through, whereas rage grows by the full
// damage sent.
void Player::takeHit(const Damag& dmg) {
    enableImmune();
    const int amount = passThroughArmor(dmg.damageAmount);
    setHitPoint(hitPoint() - amount);
    pushAwayFrom(dmg);
    if (GameManager* game = GameManager::instance) {
        game->hpLosed += amount;
        if (game->weapon && !game->weapon->raging)
            OnRageChange(static_cast<float>(dmg.damageAmount));
    }
}

/// Only the first armor that has anything left is asked.
int Player::passThroughArmor(int amount) {
    // An armor with a value below 1 counts as used up and is passed over. What the chosen one
    // returns goes straight to the hit points, without asking the next armor.
    const auto first = std::ranges::find_if(armors, [](const Armor* each) { return each && each->value() >= 1; });
    return first == armors.end() ? amount : (*first)->takeDamage(amount);
}

void Player::showHit(const Damag& dmg) {
    playSoundAt(damagedSoundName, object().position());
    if (enableShowDamageText)
        showDamageText(dmg);
    startRoutine(blink(blinkCount, blinkInterval));
    if (shakeCameraWhenDamaged)
        shakeCamera(*this, impulseSourceName);
    if (GameManager::instance && GameManager::instance->playerDamagedVolume)
        startRoutine(flash(GameManager::instance->playerDamagedVolume));
}

void Player::reflect(const Damag& dmg) {
    // Damage without a creator has nobody to be sent back to.
    if (!dmg.creator || !hasLearned(SkillKeys::reflectDamage))
        return;
    Damag reflected;
    reflected.damageAmount = roundToInt(reflectedShare * static_cast<float>(dmg.damageAmount));
    reflected.origin = object().position();
    reflected.sendTo(dmg.creator->object());
}

// With a maximum of 100, a rage of 95 and a gain of 10 end at 100, not 105. Reaching the cap
// exactly is what unlocks the weapon's rage skill, so the clamp also makes the equality test below
// work.
void Player::OnRageChange(float alter) {
    rage = rage < maxRage ? std::min(rage + alter, maxRage) : maxRage;
    if (const GameManager* game = GameManager::instance; rage == maxRage && game && game->weapon)
        game->weapon->CanRageSkill = true;
}

void Player::enableImmune() {
    // Renewed even when the player is immune already, so the time counts from the latest start.
    lastImmune = Time::now();
    setImmune(true);
}

// Ends immunity unless a holder still needs it. Holders that were destroyed or are inactive in the
// world are dropped first; otherwise one that left without releasing would keep the player immune
// for good.
void Player::disableImmune() {
    std::erase_if(immunityHolders_,
                  [](const Component* holder) { return !holder || !holder->object().isActiveInWorld(); });
    if (immunityHolders_.empty())
        setImmune(false);
}

// Holds are counted by entry: a component that holds twice has to release twice.
void Player::holdImmunity(const Component& holder) {
    immunityHolders_.emplace_back(&holder);
    enableImmune();
}

void Player::releaseImmunity(const Component& holder) {
    const auto hold = std::ranges::find(immunityHolders_, &holder, &Ref<const Component>::get);
    // A release without a hold changes nothing, and above all does not cut short the immunity
    // after a hit.
    if (hold == immunityHolders_.end())
        return;
    immunityHolders_.erase(hold);
    disableImmune();
}

// Both colors get the alpha, 0.3 while immune and 1 otherwise. The collider follows only if
// immuneWillDisableCollision is set.
void Player::setImmune(bool immune) {
    isImmune = immune;
    spriteColor.a = spriteNormalColor.a = immune ? immuneAlpha : 1;
    if (auto* capsule = object().component<CapsuleCollider>(); capsule && immuneWillDisableCollision)
        capsule->setEnabled(!immune);
}

void Player::Death(bool) {
    // Keeps a second call from reporting the death and pausing the game again.
    if (!isAlive)
        return;
    Fighter::Death(false);
    object().setRotation(lyingRotation);
    if (joyStick)
        joyStick->release();
    GameManager* game = GameManager::instance;
    if (!game)
        return;

    if (game->networkingEnabled)
        reportDeath(*game);
    if (UIManager* ui = game->UIManager) {
        startRoutine(showDeathScreen(ui));
        ui->setPressedLowSpeedKey(false);
    }
    game->showTouchPad(false);
    game->PauseGame();
    if (autoRespawnAfterDeath) {
        // A wait left over from an earlier death is stopped, so that two of them cannot run side
        // by side.
        autoRespawn_.stop();
        autoRespawn_ = startRoutine(WaitingForRespawn());
    }
}

// Game mode and survival time are left out when their sources do not exist. The seam gets the
// report last, with the other fields already filled in.
void Player::reportDeath(const GameManager& game) {
    ApiParameters report{{"skills", skillsText(skills)},
                         {"realHpRestored", std::to_string(game.realHpRestored)},
                         {"hpLosed", std::to_string(game.hpLosed)},
                         {"killCount", std::to_string(game.killCount())},
                         {"level", std::to_string(game.currentLevel())}};
    if (main::LevelManager::Instance)
        report.set("gameMode", main::LevelManager::Instance->gameMode());
    if (TimerUI::Instance)
        report.set("survive_time", TimerUI::Instance->shownTime());
    Seams::get().deathReportParameters(report);
    startRoutine(Util::callApi("/death", report));
}

Routine Player::showDeathScreen(Ref<UIManager> ui) {
    // Real time, because Death pauses the game right after starting this routine. The player may
    // be back by the end of the delay, in which case the screen is not shown.
    co_await realSeconds(ui->deathMenuShowDelayAfterPlayerDeath);
    if (ui && !isAlive)
        ui->ShowDeathAnimation();
}

/// The wait counts game time, so it runs only once something has resumed the game.
Routine Player::WaitingForRespawn() {
    co_await seconds(autoRespawnDelay);
    // The player may have come back some other way during the wait.
    if (isAlive || !GameManager::instance)
        co_return;
    GameManager::instance->Respawn();
    refreshInterface();
}

// Undoes what Death did to the body, turning it upright from its 90 degrees. Immunity starts anew,
// so the return does not begin with a hit.
void Player::Respawn() {
    Heal(maxHitPoint());
    isAlive = true;
    object().setRotation(0);
    if (spriteRenderer)
        spriteRenderer->setEnabled(true);
    enableImmune();
}

} // namespace korvanth
