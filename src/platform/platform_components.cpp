#include "platform/platform_components.h"

#include "engine/scene/registry.h"
#include "platform/global_exception_manager.h"

namespace korvanth {

void registerPlatformComponents(Registry& registry) {
    registry.add<GlobalExceptionManager>();
}

} // namespace korvanth
