/*
 * Enters the mine field's four component classes in the registry that it is given. A further
 * component of the field belongs in the same list.
 */
#include "games/minefield/minefield_components.h"

#include "engine/content/registry.h"
#include "games/minefield/flag_toggle_button.h"
#include "games/minefield/quillane_death_menu.h"
#include "games/minefield/quillane_manager.h"
#include "games/minefield/quillane_tile.h"

namespace korvanth {

void registerMineFieldComponents(Registry& registry) {
    registry.add<QuillaneManager, QuillaneTile, FlagToggleButton, QuillaneDeathMenu>();
}

} // namespace korvanth
