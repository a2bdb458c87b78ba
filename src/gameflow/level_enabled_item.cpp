/*
 * Declares the item's settings to the schema, after those of the base class.
 */
#include "gameflow/level_enabled_item.h"

#include "engine/scene/schema.h"

namespace korvanth {

void LevelEnabledItem::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, minLevel, showGuideDialogue, guideDialogueKey, revealed);
}

} // namespace korvanth
