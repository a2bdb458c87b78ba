// Makes the components of this folder known to scene files.
#pragma once

namespace korvanth {

class Registry;

void registerActorsComponents(Registry& registry);

} // namespace korvanth
