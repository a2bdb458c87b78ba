/*
 * Holds the level-up offers of each edition as constant tables and turns the running edition's
 * table into a list of skills. buildSkillPool picks the table, and prepare copies each row into a
 * Skill, adjusts it to what the player already holds, and may drop it. The rows can also name a
 * function that is handed on with the skill as its callback after learning. The helpers reach the
 * player through the game manager, so both must exist when a pool is built or a callback runs.
 */
#include "progression/skill_pools.h"

#include "actors/player.h"
#include "core/editions.h"
#include "core/skill_keys.h"
#include "engine/physics/colliders.h"
#include "gameflow/game_manager.h"
#include "progression/armor.h"

#include <algorithm>
#include <span>

namespace korvanth {
namespace {

using namespace SkillKeys;

// The kind settles two things in prepare: Stackable and Thinning set canOverlap, while Levelled
// and WeaponSkill send the offer through Skill::createSkill. FirstLevelOnly does neither, so it
// skips the level lookup and is offered again as it stands.
enum Kind {
    Stackable,
    /// Stackable, but every held copy halves its weight.
    Thinning,
    Levelled,
    /// Levelled, but always offered at level 1.
    FirstLevelOnly,
    WeaponSkill,
};

// One row of a pool. The views must point to text that outlives the tables, as string literals do.
// A plain function pointer for afterLearn keeps the rows usable as constexpr, which a
// std::function member would not.
struct Offer {
    std::string_view key;
    Kind kind;
    float value;
    float weight;
    std::string_view icon;
    int coolDown = 0;
    int duration = 0;
    void (*afterLearn)(const Skill&) = nullptr;
};

Player& player() {
    return *GameManager::instance->player;
}

// Takes the new side from the player, not from the learned skill, and sets the absorber to a
// square of that size. A player without an absorber is left alone.
void widenAbsorber(const Skill&) {
    const float side = player().playerAbsorberSize();
    if (player().playerAbsorber)
        player().playerAbsorber->setSize({side, side});
}

// Finds the first armor tied to the learned skill by name, passing over null entries. Only level 1
// fills it to its maximum; at later levels this callback leaves the armor's value as it is, so an
// upgrade does not refill spent layers here.
void fillArmor(const Skill& skill) {
    const std::vector<Ref<Armor>>& armors = player().armors;
    const auto isRaised = [&](const Armor* armor) { return armor && armor->skillName == skill.skillName; };
    const auto armor = std::find_if(armors.begin(), armors.end(), isRaised);
    if (skill.skillLevel == 1 && armor != armors.end())
        (*armor)->setValue((*armor)->maxValue());
}

/// A weight that crowds nearly everything else out, until the skill has reached its highest level.
constexpr float favoured = 999;

// What every pool offers alike.
constexpr Offer moreBullets{parallelBulletsCount, Stackable, 1, 0.3f, "icons_27"};
constexpr Offer piercing{penetration, Stackable, 1, 0.8f, "icons_26"};
constexpr Offer lifeSteal{hpStealthForCrit, Thinning, 1, 0.8f, "icons_4"};
constexpr Offer swiftness{moveSpeedPercent, Stackable, 0.3f, 1, "icons_94"};
constexpr Offer lightning{nearbyLightning, Levelled, 5, 1, "icons_8", 5};
constexpr Offer reversal{quorathReverse, Levelled, 5, 1, "reverse-skill-icon", 7, 2};
constexpr Offer thrownOrb{throwingGossip, WeaponSkill, 0, 1, "saelith_orb_1"};
constexpr Offer circlingOrb{rotatingGossip, WeaponSkill, 0, 1, "saelith_orb_2"};
constexpr Offer icepicks{icepickGun, WeaponSkill, 0, 1, "IcePick_64x16_11"};
constexpr Offer stars{starGun, WeaponSkill, 0, 1, "pixel-star-skill-icon"};

// What most of them do.
constexpr Offer haste{attackSpeed, Stackable, 0.2f, 1, "icons_35"};
constexpr Offer strength{attackValue, Stackable, 2, 1, "strength"};
constexpr Offer vigour{maxHp, Stackable, 5, 1, "icons_6"};
constexpr Offer biggerBullets{bulletSize, Stackable, 0.3f, 1, "icons_1"};
constexpr Offer talisman{amulet, WeaponSkill, 0, 1, "oha1"};
constexpr Offer rapier{sword, WeaponSkill, 0, 1, "spr_wep_steel_rapier_1"};
constexpr Offer umbrath{umbrathGun, WeaponSkill, 0, 1, "umbrath_icon"};

// A named constant is shared, so changing it changes each pool that lists it. A row written out in
// place belongs to this pool alone: hpRegen cools down for 15 here, for 8 in dungeonPool and for
// 10 in the other two.
constexpr Offer shrinePool[] = {
    haste,
    strength,
    moreBullets,
    piercing,
    vigour,
    {hpRegen, Thinning, 1, 0.4f, "icons_28", 15},
    lifeSteal,
    swiftness,
    {bulletSize, Stackable, 0.3f, 0.8f, "icons_1"},
    lightning,
    reversal,
    talisman,
    thrownOrb,
    circlingOrb,
    {sword, WeaponSkill, 0, 1, "kestrane-skill-icon"},
    icepicks,
    stars,
    umbrath,
    {harrowgast, WeaponSkill, 0, 1, "spear-harrowgast-skill-icon-square-48x48"},
    {pyrelanceBeam, WeaponSkill, 0, 1, "pyrelance-skill-icon"},
};

constexpr Offer dungeonPool[] = {
    {attackSpeed, Stackable, 0.1f, 1, "icons_25"},
    {attackPercent, Stackable, 0.2f, 1, "icons_63"},
    moreBullets,
    piercing,
    {maxHp, Stackable, 20, 1, "icons_6"},
    {hpRegen, Thinning, 1, 0.4f, "icons_28", 8},
    lifeSteal,
    swiftness,
    biggerBullets,
    lightning,
    reversal,
    {amulet, WeaponSkill, 0, 1, "big_rifle_gun"},
    thrownOrb,
    circlingOrb,
    rapier,
    icepicks,
    stars,
};

constexpr Offer fallingPool[] = {
    haste,     strength,    moreBullets,
    piercing,  vigour,      {hpRegen, Thinning, 1, 0.4f, "icons_28", 10},
    lifeSteal, swiftness,   {bulletSize, Stackable, 0.25f, 1, "icons_1"},
    lightning, reversal,    talisman,
    thrownOrb, circlingOrb, rapier,
    icepicks,  stars,       umbrath,
};

// The kind belongs to the row and not to the key: attackPercent is Levelled here but Stackable in
// dungeonPool. The four favoured rows weigh 999 each, against at most 1 for any other row.
constexpr Offer timeKeeperPool[] = {
    haste,
    strength,
    moreBullets,
    piercing,
    vigour,
    {hpRegen, FirstLevelOnly, 1, 0.4f, "icons_28", 10},
    lifeSteal,
    swiftness,
    biggerBullets,
    lightning,
    reversal,
    {attackPercentOnLowHp, Levelled, 0.1f, 1, "icons_35"},
    {attackPercentOnHighHp, Levelled, 0.2f, 1, "icons_35"},
    {magnet, Levelled, 0.15f, 1, "orbelline_skill_icons[jinengtu_19]", 0, 0, widenAbsorber},
    {lowEnemyHpInstantKill, Levelled, 1, 1, "icons_35"},
    {attackPercent, Levelled, 1, 1, "icons_35"},
    {increaseMaxHpWhenKillElite, Levelled, 1, 1, "icons_35"},
    {reflectDamage, Levelled, 1, 1, "icons_35"},
    {bleedingEffectBullet, Levelled, 1, 1, "icons_35"},
    {criticalHitChance, Levelled, 1, 1, "icons_35"},
    {moneyGenerator, Levelled, 1, 1, "icons_35"},
    {lightningFreezeBullet, Levelled, 1, 1, "icons_35"},
    {bounceBullet, Levelled, 1, 1, "icons_35"},
    {guardArmor, Levelled, 1, favoured, "guard_armor", 0, 0, fillArmor},
    {armorCapsule, Levelled, 1, favoured, "armor_capsule", 0, 0, fillArmor},
    {lastArmor, Levelled, 1, favoured, "last_armor", 0, 0, fillArmor},
    talisman,
    thrownOrb,
    circlingOrb,
    rapier,
    icepicks,
    stars,
    umbrath,
    {shadowGun, WeaponSkill, 0, favoured, "umbrath_icon"},
};

// Two editions share shrinePool. The spans only refer to the arrays above, which works because
// those have static storage.
constexpr std::pair<std::string_view, std::span<const Offer>> poolsByEdition[] = {
    {Editions::pellandor, shrinePool}, {Editions::fennimar, shrinePool},      {Editions::karnovel, dungeonPool},
    {Editions::zaltrope, fallingPool}, {Editions::orbelline, timeKeeperPool},
};

// Returns nothing when createSkill yields no skill for the offer; the other kinds always give one.
std::optional<Skill> prepare(const Offer& offer) {
    Skill skill;
    skill.skillName = offer.key;
    skill.canOverlap = offer.kind == Stackable || offer.kind == Thinning;
    skill.skillDamage = offer.value;
    skill.genWeight = offer.weight;
    skill.skillIconPath = offer.icon;
    skill.skillCoolDown = offer.coolDown;
    skill.skillDuration = offer.duration;
    skill.callbackAfterLearn = offer.afterLearn;

    // Each held record of the same name halves the weight once: lifeSteal starts at 0.8, drops to
    // 0.4 with one copy and to 0.2 with two. It never reaches zero by this in practice, so the
    // offer stays possible.
    if (offer.kind == Thinning)
        for (const SkillRecord& held : player().skills)
            if (held.skillName == offer.key)
                skill.genWeight /= 2;
    // The second argument tells createSkill whether this is a weapon skill.
    if (offer.kind == Levelled || offer.kind == WeaponSkill)
        return Skill::createSkill(std::move(skill), offer.kind == WeaponSkill);
    return skill;
}

} // namespace

// Skills keep the order of their table. The weights depend on what the player holds now, so a pool
// built before a skill was learned is out of date afterwards.
std::vector<Skill> buildSkillPool() {
    std::vector<Skill> pool;
    for (const auto& [edition, offers] : poolsByEdition)
        if (isEdition(edition))
            for (const Offer& offer : offers)
                if (std::optional<Skill> skill = prepare(offer))
                    pool.push_back(std::move(*skill));
    return pool;
}

} // namespace korvanth
