// The components of the core services that scenes may name.
#pragma once

namespace korvanth {

class Registry;

void registerCoreComponents(Registry& registry);

} // namespace korvanth
