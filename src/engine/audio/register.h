// Makes the audio source known to scene files.
#pragma once

namespace korvanth {

class Registry;

void registerAudioComponents(Registry& registry);

} // namespace korvanth
