/*
 * Hands the component classes for skills, loot, unlocks and resources to the content registry in
 * one call. They go in as template arguments, by class and not by a string. A class that extends a
 * listed one is still listed in its own right, as ResourcesList is beside ChooseSkillPanel.
 */
#include "progression/progression_components.h"

#include "engine/content/registry.h"
#include "progression/abilities.h"
#include "progression/allow_enabled_item.h"
#include "progression/armor.h"
#include "progression/choose_skill_panel.h"
#include "progression/loot.h"
#include "progression/loot_container.h"
#include "progression/loot_result_page.h"
#include "progression/resources.h"
#include "progression/reverse_skill.h"
#include "progression/skill_displays.h"
#include "progression/unlockable.h"
#include "progression/upgrade_item.h"
#include "progression/wallet_page.h"

namespace korvanth {

void registerProgressionComponents(Registry& registry) {
    registry.add<ChooseSkillPanel, SkillButton, CurrentSkillsIconPanel, SkillLevelBar, ArmorBar>();
    registry.add<Armor, main::ReverseSkill, PushBackHeroAbility, AbilityIcon>();
    registry.add<LootContainer, Loot, LootResultPage, LootItemButton>();
    registry.add<AllowEnabledItem, Unlockable, PurchaseConfirmDialog>();
    registry.add<UpgradePage, UpgradeItem, CharacterChoosePage, NeedResourceCount, ResourcesList, ResourcesCount>();
}

} // namespace korvanth
