/*
 * Copies the mine field's figures into the texts of an end panel each time the panel is enabled,
 * then raises the scene's onEnabled event. The texts are a snapshot and do not follow later
 * changes while the panel stays open.
 */
#include "games/minefield/quillane_death_menu.h"

#include "core/show.h"
#include "core/util.h"
#include "engine/scene/schema.h"
#include "engine/widgets/text.h"
#include "games/minefield/quillane_manager.h"

namespace korvanth {

void QuillaneDeathMenu::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, clearRateText, bbbvText, clicksText, openClicksText, flagClicksText, onEnabled);
}

void QuillaneDeathMenu::onEnable() {
    if (const QuillaneManager* field = QuillaneManager::Instance) {
        showText(clearRateText, Util::percentageFormat(field->getClearRate()));
        showNumber(bbbvText, field->bbbv);
        showNumber(clicksText, field->clicks());
        showNumber(openClicksText, field->openClicks);
        showNumber(flagClicksText, field->flagClicks);
    }
    // Raised even if the scene has no mine field.
    onEnabled();
}

} // namespace korvanth
