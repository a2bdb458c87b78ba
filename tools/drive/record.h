// The loudspeakers of a game without a window: they take what the mixer plays on the simulated clock, exactly as a
// sound device would take it in real time, and can write it to a file.
#pragma once

#include "engine/audio/mixer.h"

#include <optional>
#include <string>
#include <vector>

namespace korvanth::drive {

class Speakers {
public:
    Speakers() = default;
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    /// Writes the recording, if one is still under way, so that a script that fails leaves what it heard.
    ~Speakers();

    /// Takes what plays until the clock reaches `seconds`.
    void listenUntil(double seconds);
    /// From now on, what plays is also kept for a 16-bit WAV file at `path`. A second recording writes the first.
    void record(std::string path);
    /// Writes the recording and ends it; throws if the file cannot be written.
    void finish();

private:
    struct Recording {
        std::string path;
        std::vector<std::int16_t> samples;
    };

    Mixer::Listener listener_;
    long long frames_ = 0;
    std::optional<Recording> recording_;
};

} // namespace korvanth::drive
