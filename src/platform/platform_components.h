// The components of the platform services that scenes may name.
#pragma once

namespace korvanth {

class Registry;

void registerPlatformComponents(Registry& registry);

} // namespace korvanth
