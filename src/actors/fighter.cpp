/*
 * Sets a fighter up, puts it away, and holds the colours and skill lookups that its damage and
 * health code builds on. `start` gathers the components, then begins regeneration and fills the
 * hit points. Colour has three layers: `spriteColor` is copied to the sprite in `lateUpdate`,
 * `spriteNormalColor` is what it falls back to, and `untintedColor_` holds the fighter's own
 * colour while a tint lasts. Skill queries scan `skills` in order, and one key may occur there
 * several times.
 */
#include "actors/fighter.h"

#include "actors/level_access.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "progression/armor.h"
#include "ui/character_hud.h"
#include "ui/ui_manager.h"
#include "ui/value_bar.h"
#include "weapons/weapon.h"

#include <algorithm>

namespace korvanth {

void Fighter::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, isAlive, hitPoint_, maxHitPoint_, showHpAtScreenBottom, enableHpRegen, hpRegenCd,
                      enableShowHealIcon, enableShowHealText, armor, armors);
    KORVANTH_SETTINGS(schema, immuneElementType, ImmuneTime, enablePushWhenDamaged, pushDirection, pushRecoverySpeed);
    KORVANTH_SETTINGS(schema, damagedParticle, deathParticle, damagedAnimation, damagedAnimationRotationStart,
                      damagedAnimationRotationEnd, enableDamageBouncing, damageBouncingDuration,
                      damageBouncingStrengthVec, damageBouncingVibrato, damageBouncingStrength,
                      damageBouncingRandomness, damagedSoundName, enableDamagedBlink, enableDamagedShowGunHit,
                      shakeCameraWhenDamaged, shakeCameraWhenDeath, hideSpriteAfterDeathDelay);
    KORVANTH_SETTINGS(schema, damageNumberPrefixOverride, damageNumberStartPositionOffsetY, damageNumberSpeed,
                      damageNumberDuration, overrideDamageNumberColor, damageNumberColor);
    KORVANTH_SETTINGS(schema, spriteRenderer, spriteColor, spriteNormalColor, animator, hand, rotateHand,
                      weaponInstances, weaponInstancesComp, ammoReloadProgressBar, canAttackOutsideMapBorder);
    KORVANTH_OPERATIONS(schema, &Fighter::ReceiveDamage, &Fighter::Death, &Fighter::Heal, &Fighter::increaseMaxHp,
                        &Fighter::DropItem);
    schema.property("hitPoint", &Fighter::hitPoint, &Fighter::setHitPoint);
    // Reading and writing differ: a read gives the maximum with skills applied, a write sets the
    // base. Writing back a value just read would fold the skills into the base.
    schema.property("maxHitPoint", &Fighter::maxHitPoint, &Fighter::setMaxHitPoint);
    schema.property("hpPercent", &Fighter::hpPercent);
    schema.property("isSpeedUp", &Fighter::isSpeedUp, &Fighter::setIsSpeedUp);
    schema.property("skillCount", [](Fighter& self) { return static_cast<int>(self.skills.size()); });
}

void Fighter::start() {
    reset();
    if (enableHpRegen)
        startRoutine(regenerate());
    // Replaces whatever hit points the settings held. The skills held by now count: a base of 10
    // and a `maxHp` skill worth 5 start at 15, before any bonus of a subclass.
    setHitPoint(maxHitPoint());
    showBottomBar(true);
}

void Fighter::lateUpdate() {
    // A colour written straight to the sprite is overwritten here, so effects have to change
    // `spriteColor` instead.
    if (SpriteRenderer* sprite = spriteRenderer)
        sprite->color = spriteColor;
}

void Fighter::onDisable() {
    recentDamages.clear();
    pushDirection = {};
    if (damagedAnimation)
        damagedAnimation->setActive(false);
    // A fighter that has not started yet does not know its own colour.
    if (!knowsOwnColor_)
        return;
    // The tint goes first, because it restores `spriteNormalColor`; the next line then copies that
    // to the sprite, which also ends a blink caught while red.
    untint();
    setOwnColor(spriteNormalColor);
}

// References given in the settings win; only empty ones are looked up. Call it while the sprite
// shows its own colour, since the colour found becomes the one that blinks return to.
void Fighter::reset() {
    if (!animator)
        animator = object().component<Animator>();
    if (animator)
        animatorEnabledOriginal = animator->enabled();
    bindArmors();
    if (!spriteRenderer)
        spriteRenderer = object().component<SpriteRenderer>();
    if (spriteRenderer) {
        spriteRendererEnabledOriginal = spriteRenderer->enabled();
        setOwnColor(spriteRenderer->color);
    }
    knowsOwnColor_ = true;
}

void Fighter::bindArmors() {
    if (!armor)
        armor = object().component<Armor>();
    if (armors.empty()) {
        std::vector<Armor*> own = object().components<Armor>();
        // Highest priority first: 1, 3, 3 becomes 3, 3, 1, and equals keep their component order.
        // A list given in the settings skips this and keeps its own order.
        std::ranges::stable_sort(own, std::greater(), &Armor::takeDamagePriority);
        armors.assign(own.begin(), own.end());
    }
    const auto adopt = [this](Armor* each) {
        // An armor that already has an owner keeps it, so meeting the same armor both in `armor`
        // and in the list does no harm.
        if (each && !each->owner)
            each->owner = this;
    };
    adopt(armor);
    std::ranges::for_each(armors, adopt);
}

void Fighter::showBottomBar(bool show) {
    const UIManager* ui = showHpAtScreenBottom ? levelInterface() : nullptr;
    HealthBar* bar = ui && ui->characterHUD ? ui->characterHUD->bottomHpBar.get() : nullptr;
    if (!bar)
        return;
    bar->object().setActive(show);
    if (show)
        bar->setOwner(&object());
}

void Fighter::setOwnColor(Color color) {
    spriteColor = spriteNormalColor = color;
    if (spriteRenderer)
        spriteRenderer->color = color;
}

// The alpha is left alone, because it shows the player's invulnerability.
void Fighter::tint(Color color) {
    // Only the first of several overlapping tints saves the colour. Blue and then green over white
    // keeps white, not blue.
    if (!untintedColor_)
        untintedColor_ = spriteNormalColor;
    setOwnColor(color.withAlpha(spriteNormalColor.a));
}

void Fighter::untint() {
    // The exchange empties the slot, so a second call does nothing. The current alpha is kept, so
    // a change of alpha made during the tint survives.
    if (const std::optional<Color> own = std::exchange(untintedColor_, std::nullopt))
        setOwnColor(own->withAlpha(spriteNormalColor.a));
}

const SkillRecord* Fighter::findSkill(std::string_view skillName) const {
    const auto found = std::ranges::find(skills, skillName, &SkillRecord::skillName);
    return found == skills.end() ? nullptr : &*found;
}

bool Fighter::hasLearned(std::string_view skillName) const {
    const SkillRecord* skill = findSkill(skillName);
    return skill && skill->skillLevel >= 1;
}

float Fighter::skillSum(std::string_view skillName) const {
    float sum = 0;
    for (const SkillRecord& skill : skills)
        if (skill.skillName == skillName)
            sum += skill.skillDamage;
    return sum;
}

// Cutting comes before adding: two skills of 1.6 give 2, where cutting their sum would give 3.
int Fighter::wholeSkillSum(std::string_view skillName) const {
    int sum = 0;
    for (const SkillRecord& skill : skills)
        if (skill.skillName == skillName)
            sum += static_cast<int>(skill.skillDamage);
    return sum;
}

// Both lists must grow together, because the same index has to mean the same weapon in each.
void Fighter::addWeaponInstance(Weapon& weapon) {
    weaponInstances.emplace_back(&weapon.object());
    weaponInstancesComp.emplace_back(&weapon);
}

void setStartAttackDelay(Object& armed, float delay) {
    if (Weapon* weapon = armed.componentInChildren<Weapon>())
        weapon->startAttackDelay = delay;
}

} // namespace korvanth
