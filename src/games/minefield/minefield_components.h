// The components of the mine field.
#pragma once

namespace korvanth {

class Registry;

void registerMineFieldComponents(Registry& registry);

} // namespace korvanth
