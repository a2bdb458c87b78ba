#include "progression/progression_components.h"

#include "engine/scene/registry.h"
#include "progression/abilities.h"
#include "progression/allow_enabled_item_for_weapon_attack.h"
#include "progression/armor.h"
#include "progression/choose_skill_panel.h"
#include "progression/loot.h"
#include "progression/loot_container.h"
#include "progression/loot_result_page.h"
#include "progression/reverse_skill.h"
#include "progression/skill_displays.h"

namespace korvanth {

void registerProgressionComponents(Registry& registry) {
    registry.add<ChooseSkillPanel, SkillButton, CurrentSkillsIconPanel, SkillLevelBar>();
    registry.add<Armor, main::ReverseSkill, PushBackHeroAbility, AbilityIcon>();
    registry.add<LootContainer, Loot, LootResultPage, LootItemButton>();
    registry.add<AllowEnabledItem, AllowEnabledItemForWeaponAttack>();
}

} // namespace korvanth
