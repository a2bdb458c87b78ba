#include "gameflow/gameflow_components.h"

#include "engine/scene/registry.h"
#include "gameflow/dunmarrow_game_manager.h"
#include "gameflow/game_manager.h"
#include "gameflow/level_enabled_item.h"
#include "gameflow/level_manager.h"
#include "gameflow/level_markers.h"
#include "gameflow/tembrel_manager.h"

namespace korvanth {

void registerGameflowComponents(Registry& registry) {
    registry.add<GameManager, main::LevelManager, LevelEnabledItem, LevelFinishPortal, GameDataRestater>();
    registry.add<TembrelManager, DunmarrowGameManager>();
    registry.addCheck(GameManager::check);
    registry.addCheck(main::LevelManager::check);
}

} // namespace korvanth
