/*
 * Turns a skill into an offer one level above what the player holds, and applies it when it is
 * learned. Creating an offer changes nothing on the player; learn and decreaseLevel edit the
 * player's skill list and then call skillsChanged. All of them need a GameManager with a player,
 * since neither is checked.
 */
#include "progression/skill.h"

#include "actors/player.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "gameflow/game_manager.h"

#include <algorithm>

namespace korvanth {
namespace {

/// Makes a held weapon far likelier to be offered again than a new one, so that a build takes shape.
constexpr float heldWeaponWeightBonus = 4.5355f;

Player& player() {
    return *GameManager::instance->player;
}

void grantWeapon(const Skill& skill) {
    player().takeUpWeapon(skill.skillName);
}

/// The first skill of that key that was learned in this run.
auto findLearned(std::vector<SkillRecord>& skills, std::string_view skillName) {
    return std::find_if(skills.begin(), skills.end(),
                        [skillName](const SkillRecord& held) { return held.skillName == skillName && !held.isTalent; });
}

} // namespace

std::optional<Skill> Skill::createSkill(Skill skill, bool isWeaponSkill, int maxLevel) {
    // A skill held at level 3 is offered at level 4; one that is not held keeps the level it came
    // with.
    if (const SkillRecord* held = player().findSkill(skill.skillName))
        skill.skillLevel = held->skillLevel + 1;
    if (isWeaponSkill) {
        // A weapon that is held without its skill counts as level 1.
        if (player().holdsWeapon(skill.skillName))
            skill.skillLevel = std::max(skill.skillLevel, 2);
        else
            skill.callbackAfterLearn = grantWeapon;
        if (skill.skillLevel > 1)
            skill.genWeight += heldWeaponWeightBonus;
    }
    // The limit itself is still offered: with a maximum of 8, holding level 7 gives an offer of 8,
    // and holding 8 gives none.
    return skill.skillLevel > maxLevel ? std::nullopt : std::optional(std::move(skill));
}

std::optional<Skill> Skill::createSkill(std::string_view skillName, std::string_view skillIconPath, float genWeight,
                                        bool isWeaponSkill) {
    Skill skill;
    skill.skillName = skillName;
    skill.skillIconPath = skillIconPath;
    skill.genWeight = genWeight;
    skill.canOverlap = false;
    return createSkill(std::move(skill), isWeaponSkill);
}

void Skill::learn() const {
    Log::info("learn skill: {}, {}", skillName, skillLevel);
    std::vector<SkillRecord>& skills = player().skills;
    // The old record goes before the new one is added, so a levelled skill moves to the end of the
    // list. Stackable ones skip this and pile up.
    if (const auto held = findLearned(skills, skillName); !canOverlap && held != skills.end())
        skills.erase(held);
    // Only the SkillRecord part is stored; the callback stays with the offer.
    skills.push_back(*this);
    player().skillsChanged();
    // Runs last, when the player already holds the new record.
    if (callbackAfterLearn)
        callbackAfterLearn(*this);
}

void Skill::decreaseLevel() const {
    Log::info("decrease level: {}, {}", skillName, skillLevel);
    const auto held = findLearned(player().skills, skillName);
    if (held == player().skills.end())
        return;
    // Level 1 is the floor, so the skill is never removed here, though skillsChanged is called all
    // the same.
    if (held->skillLevel > 1)
        --held->skillLevel;
    Log::info("existedSkill.skillLevel after decreaseLevel: {}", held->skillLevel);
    player().skillsChanged();
}

} // namespace korvanth
