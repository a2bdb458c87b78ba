/*
 * Draws a button for the length of a run and, on a click, hides the menu if asked and stores the
 * mode in the level manager. Its lock is a plain setting, closed by default, and does not depend
 * on the save.
 */
#include "ui/choosers/time_mode_button.h"

#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/widgets/text.h"

namespace korvanth {

void TimeModeButton::describe(Schema& schema) {
    ChoiceCard::describe(schema);
    KORVANTH_SETTINGS(schema, timeMode, level, levelText, levelChooseMenu, clickToHideLevelMenu, enabledLevel_);
}

void TimeModeButton::UIUpdate() {
    showEnabled(enabledLevel_);
    if (levelText)
        levelText->color = enabledLevel_ ? Color::white : Color::grey;
    showNumber(levelText, level);
    Log::info("TimeModeButton enabled: {0}, {1}", level, enabledLevel_);
}

void TimeModeButton::click() {
    if (clickToHideLevelMenu)
        show(levelChooseMenu, false);
    // The mode's value serves as the index into the names.
    Log::info("set timeMode to {0}", enumNames<decltype(timeMode)>().at(static_cast<std::size_t>(timeMode)));
    main::LevelManager::Instance->timeMode = timeMode;
}

} // namespace korvanth
