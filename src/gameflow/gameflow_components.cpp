/*
 * Makes the component types of the game's flow known to the registry, so that scenes can name
 * them. It also hands over two checks, which parse the experience table and the levels
 * configuration and return messages for what cannot be read. A new component that scenes should
 * name has to be added here.
 */
#include "gameflow/gameflow_components.h"

#include "engine/content/registry.h"
#include "gameflow/dunmarrow_game_manager.h"
#include "gameflow/game_manager.h"
#include "gameflow/level_enabled_item.h"
#include "gameflow/level_manager.h"
#include "gameflow/level_markers.h"
#include "gameflow/map/generators.h"
#include "gameflow/map/map.h"
#include "gameflow/map/map_editor.h"
#include "gameflow/map/palette.h"
#include "gameflow/map/scenery.h"
#include "gameflow/map/stone_pads.h"
#include "gameflow/tembrel_manager.h"

namespace korvanth {

void registerGameflowComponents(Registry& registry) {
    registry.add<GameManager, main::LevelManager, LevelEnabledItem, LevelFinishPortal, GameDataRestater>();
    registry.add<TembrelManager, DunmarrowGameManager>();
    registry
        .add<MapEditor, BuildingItemsListView, ChooseBuildingButton, Map, DragDeltaMove, StonePadItem, StonePadsUI>();
    registry.add<main::MapItemsGenerator, main::ObstacleGenerator, Cloud, InfiniteBackground, main::RotateAnimation>();
    registry.addCheck(GameManager::check);
    registry.addCheck(main::LevelManager::check);
}

} // namespace korvanth
