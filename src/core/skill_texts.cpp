#include "core/skill_texts.h"

#include "core/editions.h"
#include "core/skill_keys.h"
#include "core/skill_record.h"
#include "core/translate_manager.h"
#include "engine/system/text.h"

#include <array>
#include <optional>

namespace korvanth {
namespace {

/// What each level of a weapon or an active skill adds. A word in braces is a translation key.
struct LevelTexts {
    // One of the `SkillKeys`, compared exactly with the record's `skillName`.
    std::string_view skillName;
    // Index 0 belongs to level 1, so level 3 of the amulet reads index 2, the attack speed text.
    // Eight entries are needed for each skill: a shorter list would compile and leave empty texts
    // at the end.
    std::array<std::string_view, 8> levels;
};

// clang-format off
constexpr LevelTexts levelTexts[] = {
    {SkillKeys::amulet, {
        "{AMULET_LEVEL_1_DESCRIPTION}",
        "{AMULET_PROJECTILE_AMOUNT}+1",
        "{AMULET_ATTACK_SPEED}+20%",
        "{AMULET_DAMAGE}+5",
        "{AMULET_PENETRATION}+1",
        "{AMULET_PROJECTILE_AMOUNT}+1",
        "{AMULET_DAMAGE}+5",
        "{AMULET_PROJECTILE_AMOUNT}+1"}},
    {SkillKeys::throwingGossip, {
        "{THROWING_GOSSIP_LEVEL_1_DESCRIPTION}",
        "{THROWING_GOSSIP_BULLET_SPEED}+20%, {SHOOT_DISTANCE}+20%",
        "{THROWING_GOSSIP_DAMAGE}+4",
        "{THROWING_PROJECTILE_AMOUNT}+1",
        "{THROWING_GOSSIP_BULLET_SPEED}+20%, {SHOOT_DISTANCE}+20%, {THROWING_GOSSIP_ATTACK_SPEED}+20%",
        "{THROWING_GOSSIP_DAMAGE}+8",
        "{THROWING_PROJECTILE_AMOUNT}+1",
        "{THROWING_GOSSIP_DAMAGE}+10, {THROWING_GOSSIP_ATTACK_SPEED}+20%"}},
    {SkillKeys::rotatingGossip, {
        "{ROTATING_GOSSIP_LEVEL_1_DESCRIPTION}",
        "{THROWING_PROJECTILE_AMOUNT}+1",
        "{ROTATING_GOSSIP_ROTATE_SPEED}+10%, {ATTACK_RANGE}+20%",
        "{DAMAGE}+2",
        "{THROWING_PROJECTILE_AMOUNT}+1",
        "{ROTATING_GOSSIP_ROTATE_SPEED}+10%, {ATTACK_RANGE}+20%",
        "{DAMAGE}+3",
        "{THROWING_PROJECTILE_AMOUNT}+1"}},
    {SkillKeys::sword, {
        "{KESTRANE_SWORD_LEVEL_1_DESCRIPTION}",
        "{KESTRANE_SWORD_PROJECTILE_AMOUNT}+1",
        "{KESTRANE_SWORD_SIZE}+30%",
        "{DAMAGE}+5",
        "{attack_speed}+30%",
        "{KESTRANE_SWORD_PROJECTILE_AMOUNT}+1",
        "{KESTRANE_SWORD_SIZE}+30%",
        "{DAMAGE}+10, {attack_speed}+10%"}},
    {SkillKeys::nearbyLightning, {
        "{NEARBY_LIGHTNING_LEVEL_1_DESCRIPTION}",
        "{NEARBY_LIGHTNING_PROJECTILE_AMOUNT}+1",
        "{SIZE}+30%",
        "{DAMAGE}+10",
        "{attack_speed}+30%",
        "{NEARBY_LIGHTNING_PROJECTILE_AMOUNT}+1",
        "{DAMAGE}+10",
        "{NEARBY_LIGHTNING_PROJECTILE_AMOUNT}+1"}},
    {SkillKeys::icepickGun, {
        "{ICEPICK_GUN_LEVEL_1_DESCRIPTION}",
        "{ICEPICK_GUN_PROJECTILE_AMOUNT}+1",
        "{ICEPICK_GUN_PENETRATION}+1",
        "{ICEPICK_GUN_PROJECTILE_AMOUNT}+1",
        "{DAMAGE}+2",
        "{ICEPICK_GUN_PROJECTILE_AMOUNT}+1",
        "{DAMAGE}+5",
        "{ICEPICK_GUN_PROJECTILE_AMOUNT}+1, {attack_speed}+30%"}},
    {SkillKeys::starGun, {
        "{STAR_GUN_LEVEL_1_DESCRIPTION}",
        "{DAMAGE}+1, {STAR_GUN_PROJECTILE_AMOUNT}+1",
        "{SHOOT_DISTANCE}+10%",
        "{STAR_GUN_PROJECTILE_AMOUNT}+1",
        "{DAMAGE}+2",
        "{STAR_GUN_PROJECTILE_AMOUNT}+1",
        "{CRITICAL_ATTACK_PROBABILITY}+5%",
        "{DAMAGE}+4"}},
    {SkillKeys::quorathReverse, {
        "{QUORATH_REVERSE_LEVEL_1_DESCRIPTION}",
        "{DURATION}+1",
        "{SHOOT_DISTANCE}+20%",
        "{attack_speed}+20%",
        "{DURATION}+1",
        "{SHOOT_DISTANCE}+20%",
        "{DURATION}+1",
        "{DURATION}+1"}},
    {SkillKeys::umbrathGun, {
        "{UMBRATH_GUN_LEVEL_1_DESCRIPTION}",
        "{SIZE}+20%",
        "{DAMAGE}+3, 10%{PROB_GENERATE_2X_SIZE_UMBRATH_GUN}",
        "{attack_speed}+20%",
        "{DAMAGE}+2, {SIZE}+10%",
        "30%{PROB_GENERATE_2X_SIZE_UMBRATH_GUN}",
        "{DAMAGE}+5",
        "40%{PROB_GENERATE_2X_SIZE_UMBRATH_GUN}, 10%{PROB_GENERATE_3X_SIZE_UMBRATH_GUN}"}},
    {SkillKeys::harrowgast, {
        "{HARROWGAST_LEVEL_1_DESCRIPTION}",
        "{SIZE}+10%",
        "{attack_speed}+10%",
        "{HARROWGAST_PROJECTILE_AMOUNT}+1",
        "{DAMAGE}+2",
        "{attack_speed}+10%",
        "{DAMAGE}+3",
        "{HARROWGAST_PROJECTILE_AMOUNT}+1"}},
    {SkillKeys::pyrelanceBeam, {
        "{PYRELANCE_LEVEL_1_DESCRIPTION}",
        "{DURATION}+0.5",
        "{SIZE}+10%",
        "{DAMAGE}+2",
        "{DURATION}+0.5, {SIZE}+10%",
        "{attack_speed}+10%",
        "{SIZE}+10%",
        "{DAMAGE}+2, {SIZE}+20%"}},
};
// clang-format on

constexpr float percent = 100;

/// Skills that are described by their value alone, and the factor by which it is shown.
constexpr std::pair<std::string_view, float> valueFactors[] = {
    {SkillKeys::parallelBulletsCount, 1}, {SkillKeys::penetration, 1},
    {SkillKeys::hpStealthForCrit, 1},     {SkillKeys::maxHp, 1},
    {SkillKeys::attackValue, 1},          {SkillKeys::moveSpeedPercent, percent},
    {SkillKeys::bulletSize, percent},     {SkillKeys::attackSpeed, percent},
};

// Splitting at the closing brace leaves at most one key in each piece, at its end. "{DAMAGE}+5"
// becomes "{DAMAGE" and "+5": the first is translated from after its brace, the second copied as
// it is. Patterns must not nest braces.
std::string translateKeys(std::string_view pattern) {
    std::string text;
    for (const std::string& piece : split(pattern, '}')) {
        const std::size_t brace = piece.find('{');
        // Without an opening brace the position is `npos`, and `substr` then copies the whole
        // piece.
        text += piece.substr(0, brace);
        if (brace != std::string::npos)
            text += TranslateManager::t(piece.substr(brace + 1));
    }
    return text;
}

// Returns nothing for a skill without a row or for a level outside 1 to 8, so that the caller can
// go on to the translation table.
std::optional<std::string> describeLevel(const SkillRecord& skill) {
    // The level is checked before 1 is subtracted and the result made unsigned; level 0 would
    // otherwise become a huge index.
    for (const auto& [skillName, levels] : levelTexts)
        if (skillName == skill.skillName && skill.skillLevel >= 1 && skill.skillLevel <= std::ssize(levels))
            return translateKeys(levels[static_cast<std::size_t>(skill.skillLevel - 1)]);
    return {};
}

/// Skills that an edition offers although its translation table has no row for them, so that their cards would show
/// their keys. Where the table has a row, the row is shown.
struct StandIn {
    // The key of the skill, not a translation key with a suffix; one entry serves both the name
    // and the description.
    std::string_view skillName;
    /// In Chinese and in English.
    std::array<std::string_view, 2> name;
    /// Of the stackable skill, with "{0}" for its value as its card shows it; empty: the name stands for it.
    std::array<std::string_view, 2> description{};
};

// The order within each pair is fixed by `standIn`: index 0 is Chinese and index 1 English. The
// views point to literals, which live as long as the program.
constexpr StandIn standIns[] = {
    {SkillKeys::shadowGun, {"暗影枪", "Shadow Gun"}},
    {SkillKeys::lightningFreezeBullet, {"定身弹", "Freezing Bullet"}},
    {SkillKeys::attackPercent, {"伤害强化", "Damage Up"}, {"武器伤害+{0}%", "Weapon damage +{0}%"}},
};

/// In the current language.
std::optional<std::string> standIn(std::string_view key, std::array<std::string_view, 2> StandIn::*text) {
    // Any language other than "en" gets the Chinese text.
    const std::size_t language = TranslateManager::getLang() == "en" ? 1 : 0;
    // The member pointer chooses between `name` and `description`, so one search serves both. An
    // empty text counts as none, which lets the caller use its own fallback.
    for (const StandIn& known : standIns)
        if (known.skillName == key && !(known.*text)[language].empty())
            return std::string((known.*text)[language]);
    return std::nullopt;
}

std::string nameOf(const std::string& key) {
    return TranslateManager::tWithDefaultValue(key, standIn(key, &StandIn::name));
}

/// A stackable skill that is not named above: its text with the value, or else its name.
std::string describeByValue(const SkillRecord& skill, const std::string& value) {
    const std::string key = skill.skillName + "_description";
    const std::optional<std::string> pattern = standIn(skill.skillName, &StandIn::description);
    // For `attack_percent` with the value "20" the English fallback reads "Weapon damage +20%".
    // The pattern is chosen while the program runs, hence `fmt::runtime`. A skill without a
    // pattern shows its display name.
    const std::string fallback = pattern ? fmt::format(fmt::runtime(*pattern), value) : skillDisplayName(skill);
    return TranslateManager::tWithDefaultValue(key, fallback, {value});
}

} // namespace

// A stackable skill shows its name alone, since learning it again adds an instance and not a
// level. Others add the level: a skill named "Sword" at level 3 reads "Sword Lv3" in English.
std::string skillDisplayName(const SkillRecord& skill) {
    const std::string name = nameOf(skill.skillName);
    if (skill.canOverlap)
        return name;
    return TranslateManager::getLang() == "en" ? fmt::format("{} Lv{}", name, skill.skillLevel)
                                               : fmt::format("{} {}级", name, skill.skillLevel);
}

std::string skillDescription(const SkillRecord& skill) {
    if (!skill._skillDescription.empty())
        return skill._skillDescription;
    // Comes before the rules that use the value, so a weapon with fixed texts never shows its
    // `skillDamage` here.
    if (const std::optional<std::string> text = describeLevel(skill))
        return *text;

    const std::string& key = skill.skillName;
    const float value = skill.skillDamage;
    const std::string valueKey = key + "_description";
    // The seconds between activations go first and the amount second; the translation's
    // placeholders depend on that order.
    if (key == SkillKeys::hpRegen && !isEdition(Editions::orbelline))
        return TranslateManager::t(valueKey, {std::to_string(skill.skillCoolDown), toText(value)});
    // These factors do not depend on the size of the value, so they must be applied before the
    // general rule below. A move speed of 1 is passed on as 100 here; the general rule would pass
    // on 1.
    for (const auto& [skillName, factor] : valueFactors)
        if (key == skillName)
            return TranslateManager::t(valueKey, {toText(value * factor)});

    const std::string levelKey = TranslateManager::levelDescriptionKey(key, skill.skillLevel);
    // The texts of these two talents are chosen by level and receive no value.
    if (key == SkillKeys::tembrel || key == SkillKeys::dabeizhou)
        return TranslateManager::t(levelKey);
    // Values below 1 are taken as fractions and the rest as amounts: 0.2 is passed on as 20, 1 as
    // 1 and 5 as 5. A skill that needs another reading must be handled before this line, as those
    // in `valueFactors` are.
    const std::string shown = toText(value < 1 ? value * percent : value);
    // Stackable skills have one text for the key, with the value filled in. The others use the key
    // of their level, and their display name when the table has no such row.
    if (skill.canOverlap)
        return describeByValue(skill, shown);
    return TranslateManager::tWithDefaultValue(levelKey, skillDisplayName(skill), {shown});
}

// Makes a plain English line straight from the key, without the translation table. A record named
// "attack_value" with value 5 and level 2 reads "Attack Value: +5 level 2".
std::string toText(const SkillRecord& skill) {
    std::vector<std::string> words = split(skill.skillName, '_');
    // Only the first letter of each word changes. `replace` and `substr` both limit their length
    // to the word, so an empty word, as between two underscores, is within bounds.
    for (std::string& word : words)
        word.replace(0, 1, toUpper(word.substr(0, 1)));
    return fmt::format("{}: +{} level {}", join(words, " "), toText(skill.skillDamage), skill.skillLevel);
}

} // namespace korvanth
