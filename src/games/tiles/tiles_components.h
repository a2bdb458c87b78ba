// The components of the tile-matching game.
#pragma once

namespace korvanth {

class Registry;

void registerTilesComponents(Registry& registry);

} // namespace korvanth
