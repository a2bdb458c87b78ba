/*
 * Keeps a ring of bullets turning round the player and, while enableResetBullets is set, rebuilds
 * it when a skill that shapes it changes. Attacks and the skill watch both go through
 * resetBullets, which clears the old ring and starts a salvo whose callback, spreadOut, stores and
 * spaces the new bullets. The watch compares the skills held now with prevSkillsLevel_, and
 * watching_ keeps a second watch from starting beside the first.
 */
#include "weapons/rotating_weapons.h"

#include "actors/level_access.h"
#include "actors/player.h"
#include "core/skill_keys.h"
#include "engine/scene/schema.h"
#include "engine/system/log.h"

#include <algorithm>

namespace korvanth {
namespace {

constexpr float orbitStepSeconds = 0.05f;
constexpr float skillCheckInterval = 0.5f;
constexpr int fullTurn = 360;

} // namespace

void RotatingBullet::describe(Schema& schema) {
    FlamingSword::describe(schema);
    KORVANTH_SETTINGS(schema, angle, angleSpeed);
}

Routine RotatingBullet::updateBullet() {
    while (const Player* player = levelPlayer()) {
        // The radius is the speed times the step length, so a speed of 40 gives 2 units. Each step
        // sets the place afresh from the player's position, so the ring follows without drifting.
        const Vec2 arm = Vec2::fromAngle(static_cast<float>(angle)) * (speed * orbitStepSeconds);
        object().moveTo(player->object().position().xy() + arm);
        angle += angleSpeed;
        co_await seconds(orbitStepSeconds);
    }
}

void RotatingBulletWeapon::describe(Schema& schema) {
    RangedWeapon::describe(schema);
    KORVANTH_SETTINGS(schema, attackAtStart, enableResetBullets, angleSpeed_);
    KORVANTH_OPERATIONS(schema, &RotatingBulletWeapon::resetBullets);
    schema.property("angleSpeed", &RotatingBulletWeapon::angleSpeed);
}

void RotatingBulletWeapon::onEnable() {
    RangedWeapon::onEnable();
    if (hasStarted())
        watchSkills();
}

void RotatingBulletWeapon::start() {
    RangedWeapon::start();
    if (attackAtStart)
        resetBullets();
    watchSkills();
}

int RotatingBulletWeapon::angleSpeed() const {
    // The cast drops the fraction: a bonus result of 1.25 on 10 degrees gives 12.
    return static_cast<int>(withLevelBonuses(WeaponStat::AngleSpeed, 1) * static_cast<float>(angleSpeed_));
}

void RotatingBulletWeapon::resetBullets() {
    Log::info("resetBullets");
    prevSkillsLevel_.try_emplace(name, 1);
    // The list is emptied before the bullets are destroyed and stays empty until spreadOut fills
    // it.
    for (Object* old : std::exchange(orbitingBullets_, {}))
        if (old)
            old->destroy();
    startRoutine(CreateBullet([this](const BulletList& salvo) { spreadOut(salvo); }));
}

void RotatingBulletWeapon::spreadOut(const BulletList& salvo) {
    orbitingBullets_ = salvo;
    const int count = static_cast<int>(salvo.size());
    for (int i = 0; i < count; ++i) {
        if (FlamingSword* orbiting = salvo[i] ? salvo[i]->component<FlamingSword>() : nullptr) {
            // The division is in whole numbers: 7 bullets stand 51 degrees apart, from 0 to 306,
            // and the last gap takes the remaining 54. A missing bullet still keeps its slot.
            const int wholeDegrees = i * (fullTurn / count);
            orbiting->moveAngle = static_cast<float>(wholeDegrees);
            orbiting->moveAngleSpeed = static_cast<float>(angleSpeed());
        }
    }
}

void RotatingBulletWeapon::watchSkills() {
    if (enableResetBullets && !watching_.isRunning())
        watching_ = startRoutine(checkResetBullets());
}

Routine RotatingBulletWeapon::checkResetBullets() {
    while (true) {
        co_await seconds(skillCheckInterval);
        // Both counts are taken before either is tested, so a change in one cannot leave the other
        // unrecorded.
        const bool moreBullets = noteSkillCount(SkillKeys::parallelBulletsCount);
        const bool largerBullets = noteSkillCount(SkillKeys::bulletSize);
        if (const SkillRecord* own = findSkill(name)) {
            const auto known = prevSkillsLevel_.try_emplace(name, own->skillLevel).first;
            if (std::exchange(known->second, own->skillLevel) != own->skillLevel)
                resetBullets();
        }
        if (moreBullets || largerBullets)
            resetBullets();
    }
}

/// Says whether the number of held skills of that key has changed.
bool RotatingBulletWeapon::noteSkillCount(std::string_view skillName) {
    const Fighter* fighter = ownerFighterComp();
    const auto held = fighter ? std::ranges::count(fighter->skills, skillName, &SkillRecord::skillName) : 0;
    // A key not yet in the map reads as 0, so the first check reports a change if such a skill is
    // held already.
    return std::exchange(prevSkillsLevel_[std::string(skillName)], static_cast<int>(held)) != held;
}

} // namespace korvanth
