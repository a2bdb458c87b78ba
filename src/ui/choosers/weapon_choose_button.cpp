/*
 * Opens a starting weapon if the save holds a talent for it, draws the card with translated texts,
 * and on a click makes the weapon the level manager's default.
 */
#include "ui/choosers/weapon_choose_button.h"

#include "core/save_manager.h"
#include "core/show.h"
#include "core/skill_texts.h"
#include "core/translate_manager.h"
#include "engine/scene/schema.h"
#include "engine/system/text.h"
#include "engine/widgets/text.h"
#include "gameflow/level_manager.h"

namespace korvanth {
namespace {

/// The wooden fish needs no talent.
constexpr std::string_view firstWeapon = "TEMBREL";

} // namespace

void WeaponChooseButton::describe(Schema& schema) {
    ChoiceCard::describe(schema);
    KORVANTH_SETTINGS(schema, charName, title);
}

bool WeaponChooseButton::enabledLevel() const {
    Log::info("charName: {}", charName);
    for (const SkillRecord& talent : SaveManager::Instance->loadedSaveData.talentSkills) {
        Log::info("skill: {0}", talent);
        // The talent's name only has to contain the key, so a longer name with the key inside it
        // opens the weapon as well.
        if (contains(talent.skillName, charName))
            return true;
    }
    return charName == firstWeapon;
}

void WeaponChooseButton::UIUpdate() {
    showEnabled(enabledLevel());
    showText(title, TranslateManager::t(charName));
    // The key leads to both texts: "TEMBREL" is the title's and "TEMBREL_DESCRIPTION" the
    // description's.
    showText(description, TranslateManager::t(charName + "_DESCRIPTION"));
}

void WeaponChooseButton::click() {
    main::LevelManager::Instance->defaultWeaponName = charName;
}

} // namespace korvanth
