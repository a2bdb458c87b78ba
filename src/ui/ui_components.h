// Makes the components of this folder known to scene files.
#pragma once

namespace korvanth {

class Registry;

void registerUiComponents(Registry& registry);

} // namespace korvanth
