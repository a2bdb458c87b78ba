// The loudspeakers. The program holds one of these for as long as it wants to be heard; on a machine without sound it
// does nothing, and neither does playing.
#pragma once

#include "engine/audio/mixer.h"

#include <optional>

namespace korvanth {

class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    /// Present while the device is open.
    std::optional<Mixer::Listener> listener_;
    unsigned device_ = 0;
};

} // namespace korvanth
