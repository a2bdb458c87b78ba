/*
 * Enters the render components into the registry, together with the content checks of `Tilemap`
 * and `Animator`.
 */
#include "engine/render/register.h"

#include "engine/content/registry.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/impulse_source.h"
#include "engine/render/light_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/render/volume.h"

namespace korvanth {

void registerRenderComponents(Registry& registry) {
    registry.add<SpriteRenderer, SpriteOutline, Tilemap, ParticleSystem, TrailRenderer>();
    registry.add<Light2D, Volume, Camera, VirtualCamera, ImpulseSource>();
    registry.add<Animator>();
    // This check reports characters in a map's rows that its legend lacks, which the layout itself
    // would pass over silently.
    registry.addCheck(&Tilemap::check);
    registry.addCheck(&Animator::check);
}

} // namespace korvanth
