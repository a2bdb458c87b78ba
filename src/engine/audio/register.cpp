/*
 * Adds `AudioSource` to the registry that it is given.
 */
#include "engine/audio/register.h"

#include "engine/audio/audio_source.h"
#include "engine/content/registry.h"

namespace korvanth {

void registerAudioComponents(Registry& registry) {
    registry.add<AudioSource>();
}

} // namespace korvanth
