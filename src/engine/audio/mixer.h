// Every sound that plays is added up here into what the two loudspeakers give out. The mixer runs only while
// something listens: the sound device, or a recording. Without a listener, playing does nothing.
#pragma once

#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <span>

namespace korvanth {

class Mixer {
public:
    static constexpr int speakerCount = 2;

    /// Mixing goes on while at least one is held. The last to go silences what plays.
    class Listener {
    public:
        Listener();
        ~Listener();
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;

        /// Fills the samples, one for each speaker in turn, with what plays next, and moves the mix on by as much. The
        /// device calls this from its own thread as it needs; a recording calls it on the simulated clock.
        void mix(std::span<std::int16_t> samples) const;
    };

    /// `pan` runs from -1 (left) to 1. Returns a number for this playback, which is safe to use after it has ended;
    /// 0 when nothing listens or the sound is crowded out.
    static int play(const AudioClip& clip, float volume, bool loop, float pan = 0);
    /// Begins to compute the clip's samples on a thread of its own, so that its first `play`, which would otherwise
    /// compute them on the spot, need not wait for them; a long tune takes tens of milliseconds. Nothing when nothing
    /// listens or the samples are there already. What plays is the same either way.
    static void prepare(const AudioClip& clip);
    static void setVolume(int playback, float volume);
    /// Fades the playback out quickly, as halting a wave midway would click.
    static void stop(int playback);

    /// From 0 to 1; governs every sound alike, whatever plays it.
    static void setMasterVolume(float volume);
    static float masterVolume();
};

} // namespace korvanth
