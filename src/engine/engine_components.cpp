/*
 * Passes the caller's one registry to the audio, physics, render and widget registration in turn,
 * so that a single call covers them.
 */
#include "engine/engine_components.h"

#include "engine/audio/register.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/widgets/register.h"

namespace korvanth {

void registerEngineComponents(Registry& registry) {
    registerAudioComponents(registry);
    registerPhysicsComponents(registry);
    registerRenderComponents(registry);
    registerWidgetComponents(registry);
}

} // namespace korvanth
