// Makes the inventory and the XML tools known to scene files.
#pragma once

namespace korvanth {

class Registry;

void registerInventoryComponents(Registry& registry);

} // namespace korvanth
