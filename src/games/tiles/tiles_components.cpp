/*
 * Makes the tile game's components known to the registry, together with the check that the manager
 * offers for its settings.
 */
#include "games/tiles/tiles_components.h"

#include "engine/content/registry.h"
#include "games/tiles/sheep.h"
#include "games/tiles/three_tiles_match_game_manager.h"

namespace korvanth {

void registerTilesComponents(Registry& registry) {
    using namespace ThreeTilesMatch;
    registry.add<ThreeTilesMatchGameManager, Tile, PlayerSheep, EnemySheep>();
    registry.addCheck(&ThreeTilesMatchGameManager::check);
}

} // namespace korvanth
