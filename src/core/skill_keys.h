// The keys by which skills are looked up. They are also translation keys and stand in saves, so they never change.
#pragma once

#include <string_view>

namespace korvanth::SkillKeys {

// Statistics, summed over every held skill of the key.
inline constexpr std::string_view attackSpeed = "attack_speed";
// `skillDescription` passes this value on unscaled, so 5 stays 5.
inline constexpr std::string_view attackValue = "attack_value";
inline constexpr std::string_view attackPercent = "attack_percent";
inline constexpr std::string_view criticalHitChance = "critical_hit_chance";
inline constexpr std::string_view parallelBulletsCount = "parallel_bullets_count";
inline constexpr std::string_view penetration = "penetration";
// Held as a fraction and described with the fixed factor 100, so 0.3 is passed on as 30.
inline constexpr std::string_view bulletSize = "bullet_size";
inline constexpr std::string_view maxHp = "max_hp";
inline constexpr std::string_view maxHpPercent = "max_hp_percent";
// Its description takes `skillCoolDown` as well as the value, except in the `orbelline` edition,
// where it goes through the general rule and takes the value alone.
inline constexpr std::string_view hpRegen = "hp_regen";
inline constexpr std::string_view hpStealthForCrit = "hp_stealth_for_crit";
// The fixed factor 100 matters from 1 upwards: a value of 1 is passed on as 100, where the general
// rule would leave it at 1.
inline constexpr std::string_view moveSpeedPercent = "move_speed_percent";

// Active skills, which the player casts unasked.
inline constexpr std::string_view nearbyLightning = "nearby_lightning";
// Has a text for each level from 1 to 8, like the weapons with a row in `levelTexts`. Those texts
// are found by this key, and levels outside the range fall back to the translation table.
inline constexpr std::string_view quorathReverse = "quorath_reverse";

// Passive skills.
inline constexpr std::string_view attackPercentOnLowHp = "attack_percent_on_low_hp";
inline constexpr std::string_view attackPercentOnHighHp = "attack_percent_on_high_hp";
inline constexpr std::string_view attackValueOnLowHp = "attack_value_on_low_hp";
inline constexpr std::string_view attackValueOnHighHp = "attack_value_on_high_hp";
inline constexpr std::string_view magnet = "magnet";
inline constexpr std::string_view lowEnemyHpInstantKill = "low_enemy_hp_instant_kill";
inline constexpr std::string_view increaseMaxHpWhenKillElite = "increase_max_hp_when_kill_elite";
inline constexpr std::string_view increaseBulletSizeAfterHitEnemy = "increase_bullet_size_after_hit_enemy";
inline constexpr std::string_view reflectDamage = "reflect_damage";
inline constexpr std::string_view bleedingEffectBullet = "bleeding_effect_bullet";
inline constexpr std::string_view lightningFreezeBullet = "lightning_freeze_bullet";
inline constexpr std::string_view bounceBullet = "bounce_bullet";
inline constexpr std::string_view moneyGenerator = "money_generator";

// Armors.
inline constexpr std::string_view guardArmor = "guard_armor";
inline constexpr std::string_view armorCapsule = "armor_capsule";
inline constexpr std::string_view lastArmor = "last_armor";

// Weapons. Each is also the name of its weapon.
inline constexpr std::string_view amulet = "amulet";
inline constexpr std::string_view throwingGossip = "throwing_gossip";
inline constexpr std::string_view rotatingGossip = "rotating_gossip";
// The texts of levels 5 and 8 contain `{attack_speed}`, so they reuse the translation of that
// statistic's key. A change to that key would have to be made in the level texts as well.
inline constexpr std::string_view sword = "sword";
inline constexpr std::string_view icepickGun = "icepick_gun";
inline constexpr std::string_view starGun = "star_gun";
inline constexpr std::string_view umbrathGun = "umbrath_gun";
inline constexpr std::string_view harrowgast = "harrowgast";
inline constexpr std::string_view pyrelanceBeam = "pyrelance_beam";
inline constexpr std::string_view shadowGun = "shadow_gun";
inline constexpr std::string_view hollisvaneGun = "hollisvane_gun";

// Spell cards: weapons that no skill levels up.
inline constexpr std::string_view olvarent = "olvarent";
inline constexpr std::string_view tressalyGun = "tressaly_gun";
// A key of its own, not a level of `pyrelance_beam`: the level texts compare whole names, so it
// does not pick up the texts of that weapon.
inline constexpr std::string_view finalPyrelanceBeam = "final_pyrelance_beam";

// Talents of the wooden-fish and restaurant editions.
inline constexpr std::string_view tembrel = "TEMBREL";
// Like `TEMBREL`, described by the text of its level alone; no value is passed to the translation.
inline constexpr std::string_view dabeizhou = "DABEIZHOU";
// From here on the talents take the general path, so their value is passed to the translation. The
// capitals are part of the key, because names are compared exactly.
inline constexpr std::string_view kebab = "KEBAB";
inline constexpr std::string_view sauce = "SAUCE";
inline constexpr std::string_view littleOven = "LITTLE_OVEN";
inline constexpr std::string_view littleCake = "LITTLE_CAKE";

/// Every key above: a saved talent of any other name is refused when the save is read.
inline constexpr std::string_view all[] = {
    attackSpeed,
    attackValue,
    attackPercent,
    criticalHitChance,
    parallelBulletsCount,
    penetration,
    bulletSize,
    maxHp,
    maxHpPercent,
    hpRegen,
    hpStealthForCrit,
    moveSpeedPercent,
    nearbyLightning,
    quorathReverse,
    attackPercentOnLowHp,
    attackPercentOnHighHp,
    attackValueOnLowHp,
    attackValueOnHighHp,
    magnet,
    lowEnemyHpInstantKill,
    increaseMaxHpWhenKillElite,
    increaseBulletSizeAfterHitEnemy,
    reflectDamage,
    bleedingEffectBullet,
    lightningFreezeBullet,
    bounceBullet,
    moneyGenerator,
    guardArmor,
    armorCapsule,
    lastArmor,
    amulet,
    throwingGossip,
    rotatingGossip,
    sword,
    icepickGun,
    starGun,
    umbrathGun,
    harrowgast,
    pyrelanceBeam,
    shadowGun,
    hollisvaneGun,
    olvarent,
    tressalyGun,
    finalPyrelanceBeam,
    tembrel,
    dabeizhou,
    kebab,
    sauce,
    littleOven,
    littleCake,
};

} // namespace korvanth::SkillKeys
