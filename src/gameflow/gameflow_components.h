// The components of the game's flow that scenes may name.
#pragma once

namespace korvanth {

class Registry;

void registerGameflowComponents(Registry& registry);

} // namespace korvanth
