// The component classes of the restaurant, for the registry.
#pragma once

namespace korvanth {

class Registry;

void registerRestaurantComponents(Registry& registry);

} // namespace korvanth
