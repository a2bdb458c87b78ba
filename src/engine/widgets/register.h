// Makes the interface's components known to scene files.
#pragma once

namespace korvanth {

class Registry;

void registerWidgetComponents(Registry& registry);

} // namespace korvanth
