// The loudspeakers. The program holds one of these for as long as it wants to be heard; without one, or on a machine
// without sound, every function here does nothing.
#pragma once

#include "engine/audio/audio_clip.h"

namespace korvanth {

class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// `pan` runs from -1 (left) to 1. Returns a number for this playback, which is safe to use after it has ended.
    static int play(const AudioClip& clip, float volume, bool loop, float pan = 0);
    static void setVolume(int playback, float volume);
    static void stop(int playback);
};

} // namespace korvanth
