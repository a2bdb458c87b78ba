// A fighter's hit points: their maximum, healing and regeneration.
#include "actors/fighter.h"
#include "actors/level_access.h"
#include "core/editions.h"
#include "core/skill_keys.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/time/tween.h"
#include "gameflow/game_manager.h"
#include "ui/ui_manager.h"

#include <algorithm>

namespace korvanth {
namespace {

constexpr float maxHpRatioPerEliteKill = 0.1f;
constexpr int orbellineRegenPerLevel = 2;

constexpr float healIconDuration = 2;
constexpr float healIconStartHeight = 0.15f;
constexpr float healIconEndHeight = 0.25f;

constexpr int healTextSize = 30;
constexpr Vec3 healTextMotion{0, 0.5f, 0};
constexpr float healTextDuration = 0.5f;

/// The animation belongs to the icon, so the icon goes even if its fighter is pooled meanwhile.
void showHealIcon(const Object& iconTemplate, Object& healed) {
    Object& icon = instantiate(iconTemplate, &healed);
    const auto rise = [&icon, &healed](float fraction) {
        // Computed anew from the healed object at each step, so the icon follows it. Halfway it
        // stands 0.2 above and is half transparent.
        icon.setPosition(healed.position() + Vec3{0, mix(healIconStartHeight, healIconEndHeight, fraction), 0});
        if (auto* sprite = icon.component<SpriteRenderer>())
            sprite->color.a = 1 - fraction;
    };
    // Puts the icon in its starting pose before the tween takes its first step.
    rise(0);
    Tweens::run(icon, healIconDuration, rise).with(Ease::Linear);
    icon.destroy(healIconDuration);
}

} // namespace

// Stores the value without clamping, so limits are up to the callers, and signals even when the
// value is unchanged.
void Fighter::setHitPoint(int value) {
    hitPoint_ = value;
    hpChanged();
}

int Fighter::maxHitPoint() {
    float ratio = 1 + skillSum(SkillKeys::maxHpPercent);
    if (findSkill(SkillKeys::increaseMaxHpWhenKillElite) && GameManager::instance)
        ratio += maxHpRatioPerEliteKill * static_cast<float>(GameManager::instance->eliteEnemyKillCount());
    const int result =
        roundToInt(ratio * static_cast<float>(maxHitPoint_)) + wholeSkillSum(SkillKeys::maxHp) + maxHitPointBonus();
    // The new value is stored before the signal goes out, so a listener that reads the maximum
    // again finds nothing left to lower.
    if (hitPoint_ > result)
        setHitPoint(result);
    return result;
}

void Fighter::setMaxHitPoint(int base) {
    maxHitPoint_ = base;
    refreshInterface();
}

float Fighter::hpPercent() {
    // Read before `hitPoint_`, because this call may lower it.
    const int maximum = maxHitPoint();
    return maximum > 0 ? static_cast<float>(hitPoint_) / static_cast<float>(maximum) : 0;
}

void Fighter::increaseMaxHp(int amount) {
    // The base rises first, so the added points fit under the new maximum: without skills, 8 of 10
    // raised by 5 becomes 13 of 15.
    setMaxHitPoint(maxHitPoint_ + amount);
    setHitPoint(hitPoint_ + amount);
}

// Icon and text appear even at full health, and the text names the full amount: healing 5 at 8 of
// 10 shows +5 but restores 2.
void Fighter::Heal(int healingAmount) {
    const UIManager* ui = levelInterface();
    if (enableShowHealIcon && ui && ui->healIcon)
        showHealIcon(*ui->healIcon, object());
    if (enableShowHealText && GameManager::instance)
        GameManager::instance->ShowText("+" + std::to_string(healingAmount), healTextSize, Color::green,
                                        object().position(), healTextMotion, healTextDuration);

    const int maximum = maxHitPoint();
    if (hitPoint_ == maximum)
        return;
    setHitPoint(std::min(hitPoint_ + healingAmount, maximum));
    refreshInterface();
}

Routine Fighter::regenerate() {
    while (true) {
        co_await seconds(hpRegenCd);
        // The routine keeps ticking without the skill, so one learned later takes effect without a
        // restart.
        if (!findSkill(SkillKeys::hpRegen))
            continue;
        const int before = hitPoint_;
        Heal(takeRegenerationAmount());
        onRegenerated(hitPoint_ - before);
    }
}

/// The skills that count also set the pace of the next tick.
int Fighter::takeRegenerationAmount() {
    // The caller has already found the skill, so the lookup cannot be null here. Level 3 restores
    // 6, and the pace stays as it was.
    if (isEdition(Editions::orbelline))
        return orbellineRegenPerLevel * findSkill(SkillKeys::hpRegen)->skillLevel;

    // Order matters, because the first skill that cannot overlap ends the sum. An overlapping 1.5,
    // then a non-overlapping 2, then a 4 give 3.5, cut to 3; the second sets the pace and the
    // third is not reached.
    float amount = 0;
    for (const SkillRecord& skill : skills) {
        if (skill.skillName != SkillKeys::hpRegen)
            continue;
        hpRegenCd = static_cast<float>(skill.skillCoolDown);
        amount += skill.skillDamage;
        if (!skill.canOverlap)
            break;
    }
    return static_cast<int>(amount);
}

} // namespace korvanth
