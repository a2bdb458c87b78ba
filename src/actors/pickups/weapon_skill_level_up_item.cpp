#include "actors/pickups/weapon_skill_level_up_item.h"

#include "core/util.h"
#include "engine/scene/schema.h"
#include "engine/time/time.h"

namespace korvanth {
namespace {

constexpr float screenMargin = 0.1f;

} // namespace

void WeaponSkillLevelUpItem::describe(Schema& schema) {
    Collectable::describe(schema);
    KORVANTH_SETTINGS(schema, skillName, checkOutOfScreenDelay, levelDecreased);
}

void WeaponSkillLevelUpItem::start() {
    Collectable::start();
    skill_ = nextLevel();
}

void WeaponSkillLevelUpItem::update() {
    if (!skill_ || collected || levelDecreased || Time::now() < checkOutOfScreenDelay ||
        !Util::isOutOfScreen(object().position(), screenMargin))
        return;
    levelDecreased = true;
    skill_->decreaseLevel();
}

// The level is worked out anew, because another item may have raised it or created the weapon since the start.
void WeaponSkillLevelUpItem::use() {
    if (const std::optional<Skill> skill = nextLevel())
        skill->learn();
}

std::optional<Skill> WeaponSkillLevelUpItem::nextLevel() const {
    return Skill::createSkill(skillName, {}, 1, true);
}

} // namespace korvanth
