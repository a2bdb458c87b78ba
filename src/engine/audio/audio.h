// Sounds that need no source of their own.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/math/vector.h"

namespace korvanth {

class Audio {
public:
    /// Plays the clip once. It is heard from the left or right, and more faintly from afar, as seen from the camera.
    static void playAt(const AudioClip& clip, Vec2 position, float volume = 1);
};

} // namespace korvanth
