/*
 * Hands the interface's component types to a registry, grouped roughly by purpose, and adds one
 * check for dialogues. It keeps no state of its own, and all its work is in the one function.
 */
#include "ui/ui_components.h"

#include "actors/drop_shadow.h"
#include "engine/content/registry.h"
#include "ui/character_hud.h"
#include "ui/character_menu.h"
#include "ui/choosers/character_choose_button.h"
#include "ui/choosers/level_button.h"
#include "ui/choosers/level_choose_menu.h"
#include "ui/choosers/time_mode_button.h"
#include "ui/choosers/weapon_choose_button.h"
#include "ui/death_menu.h"
#include "ui/dialogue.h"
#include "ui/npc_text_person.h"
#include "ui/progress_bar.h"
#include "ui/skin_portrait.h"
#include "ui/timer_ui.h"
#include "ui/ui_manager.h"
#include "ui/weapon_hud.h"
#include "ui/widgets/feedback_dialog.h"
#include "ui/widgets/flourishes.h"
#include "ui/widgets/image_plus.h"
#include "ui/widgets/list_view.h"
#include "ui/widgets/one_liners.h"
#include "ui/widgets/selection_looks.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_dialog.h"

namespace korvanth {

// A type listed here needs a header above that declares it, so a new component takes two edits:
// its include and its place in a list.
void registerUiComponents(Registry& registry) {
    registry.add<UIManager, CharacterHUD, CharacterMenu, TimerUI, DeathMenu, NewRecordHint, Dialogue, NPCTextPerson>();
    // SteppedBar is not in the list; it serves the last two as their common base.
    registry.add<HealthBar, StaminaBar, SatietyBar, BodyWaterBar, ProgressBar, AmmoReloadProgressBar>();
    registry.add<AmmoUI, CurrentWeaponIcon, SkinPortrait>();
    registry.add<UIDialog, NotEnoughResourceDialog, FeedbackDialog, UIButton, DescriptionButton, ImagePlus>();
    registry.add<ListView, ListViewItem, UIBorder, UIToggleButton, Tab, Tabs>();
    registry.add<CharacterChooseButton, CharacterListView, CharacterListViewItem, WeaponChooseButton>();
    registry.add<LevelChooseMenu, LevelButton, LevelListView, LevelListViewItem, TimeModeButton>();
    // DropShadow is declared among the actors, yet it is registered here with the small visual
    // effects.
    registry.add<DelayedShow, SizeBounce, ChangeText, DropShadow>();
    registry.add<CheckDisableTouchpadForActiveUI, Quit, ScoreLabel, SetUiScaleFactor, ThemingObjectSwitch>();
    // Registers a function, not a type: the check is static, takes a dialogue it cannot change,
    // and returns its results as strings.
    registry.addCheck(&Dialogue::check);
}

} // namespace korvanth
