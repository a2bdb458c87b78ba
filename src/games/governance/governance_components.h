// The component classes of the governance game and of the quiz page, for the registry.
#pragma once

namespace korvanth {

class Registry;

void registerGovernanceComponents(Registry& registry);

} // namespace korvanth
