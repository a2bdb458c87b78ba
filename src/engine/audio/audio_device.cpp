/*
 * Opens the sound device and lets SDL's audio thread pull samples from a `Mixer::Listener`. The
 * listener must exist before the device opens and outlast it, because the callback holds a bare
 * pointer to it.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/synthesiser.h"
#include "engine/system/log.h"

#include <SDL.h>

namespace korvanth {
namespace {

/// About 23 ms.
constexpr int samplesPerBuffer = 1024;

// SDL counts in bytes, the mixer in samples: 4096 bytes are 2048 samples, or 1024 for each
// speaker.
void fill(void* listener, Uint8* stream, int bytes) {
    static_cast<const Mixer::Listener*>(listener)->mix(
        {reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

} // namespace

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info("Playing without sound: {}", SDL_GetError());
        return;
    }
    listener_.emplace();
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Mixer::speakerCount;
    wanted.samples = samplesPerBuffer;
    wanted.callback = fill;
    wanted.userdata = &*listener_;
    // With no changes allowed, SDL converts for the hardware itself, and the callback keeps the
    // format asked for.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        Log::info("Playing without sound: {}", SDL_GetError());
        listener_.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // A device opens paused; this starts the callbacks.
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    if (device_ == 0)
        return;
    // Closing ends the callbacks, so only then may the listener go.
    SDL_CloseAudioDevice(device_);
    listener_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace korvanth
