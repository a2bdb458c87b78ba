// Makes all of the engine's own components known to scene files.
#pragma once

namespace korvanth {

class Registry;

void registerEngineComponents(Registry& registry);

} // namespace korvanth
