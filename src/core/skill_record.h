// The plain data of a skill. It is all that the save knows of a talent; the rules of learning build on it.
#pragma once

#include <string>

namespace korvanth {

struct SkillRecord {
    /// The key by which rules look the skill up; case matters.
    std::string skillName;
    std::string requiredSkillName;
    /// When not empty, it stands in for the description that is made from the values.
    std::string _skillDescription;
    int skillLevel = 1;
    /// Learning it again adds one more instance instead of raising the level.
    bool canOverlap = true;
    int skillPrice = 0;
    /// The skill's value: an amount, a fraction or a probability, depending on the key.
    float skillDamage = 0;
    int skillRange = 0;
    int skillSpeed = 0;
    /// Seconds between two activations, and the seconds that one lasts.
    int skillCoolDown = 0;
    int skillDuration = 0;
    /// The weight with which a level-up offers it.
    float genWeight = 1;
    std::string skillIconPath;
    /// Bought in the training room and kept from run to run.
    bool isTalent = false;

    bool operator==(const SkillRecord&) const = default;
};

} // namespace korvanth
