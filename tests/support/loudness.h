// Measures what a listener hears, in dBFS: 0 is a sample at full scale, and silence is far below any figure here.
#pragma once

#include "engine/audio/mixer.h"

#include <span>
#include <string>
#include <vector>

namespace korvanth {

/// What the loudspeakers give out: samples from -1 to 1, one for each speaker in turn.
struct Sound {
    std::vector<float> samples;
    int speakers = 2;
    int rate = 44100;

    double seconds() const;
};

struct Loudness {
    double peak;
    double rms;
    /// The RMS of the loudest 50 ms.
    double loudest;
};

Loudness measure(const Sound& sound);
/// The same between two times, in seconds.
Loudness measure(const Sound& sound, double from, double to);

/// What the mixer gives out over the next so many seconds.
Sound listen(const Mixer::Listener& listener, double seconds);

/// Only what lies between the two pitches, roughly: gentle filters on both sides.
Sound band(const Sound& sound, double lowHertz, double highHertz);

/// Reads a 16-bit WAV file, or fails the test.
Sound readWav(const std::string& path);

} // namespace korvanth
