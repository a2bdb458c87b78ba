#include "engine/audio/audio_device.h"

#include "engine/audio/synthesiser.h"
#include "engine/system/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

namespace korvanth {
namespace {

constexpr int channelCount = 32;
constexpr int speakerCount = 2;
/// About 23 ms.
constexpr int samplesPerBuffer = 1024;
/// A crowd that is hit at once would otherwise play one sound dozens of times, in step and deafeningly.
constexpr Uint32 minRepeatMilliseconds = 40;
constexpr int maxCopiesOfEffect = 3;

/// A recipe as the mixer plays it.
struct Recording {
    std::vector<Sint16> samples;
    Mix_Chunk chunk{};
    Uint32 lastStart = 0;
};

struct Mixer {
    std::map<std::shared_ptr<const Recipe>, Recording> recordings;
    std::array<int, channelCount> playbackByChannel{};
    int lastPlayback = 0;
};

/// Present while a device is open.
std::optional<Mixer> mixer;

Recording& recordingOf(const AudioClip& clip) {
    const auto [entry, isNew] = mixer->recordings.try_emplace(clip.recipe());
    Recording& recording = entry->second;
    if (isNew) {
        for (const float sample : synthesise(*entry->first))
            for (int speaker = 0; speaker < speakerCount; ++speaker)
                recording.samples.push_back(static_cast<Sint16>(sample * SDL_MAX_SINT16));
        recording.chunk = {0, reinterpret_cast<Uint8*>(recording.samples.data()),
                           static_cast<Uint32>(recording.samples.size() * sizeof(Sint16)), MIX_MAX_VOLUME};
    }
    return recording;
}

bool isCrowded(const Recording& recording) {
    int copies = 0;
    for (int channel = 0; channel < channelCount; ++channel)
        copies += Mix_Playing(channel) && Mix_GetChunk(channel) == &recording.chunk;
    return copies >= maxCopiesOfEffect || (copies > 0 && SDL_GetTicks() - recording.lastStart < minRepeatMilliseconds);
}

/// Nothing once the channel has gone on to another playback.
std::optional<int> channelOf(int playback) {
    if (mixer && playback != 0)
        for (int channel = 0; channel < channelCount; ++channel)
            if (mixer->playbackByChannel[channel] == playback)
                return channel;
    return std::nullopt;
}

int toMixerVolume(float volume) {
    return roundToInt(clamp01(volume) * MIX_MAX_VOLUME);
}

Uint8 toSpeakerLevel(float share) {
    return static_cast<Uint8>(clamp01(share) * SDL_MAX_UINT8);
}

} // namespace

AudioDevice::AudioDevice() {
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, speakerCount, samplesPerBuffer, nullptr, 0) != 0) {
        Log::info("Playing without sound: {}", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(channelCount);
    mixer.emplace();
}

AudioDevice::~AudioDevice() {
    if (!mixer)
        return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixer.reset();
}

int AudioDevice::play(const AudioClip& clip, float volume, bool loop, float pan) {
    if (!mixer || !clip)
        return 0;
    Recording& recording = recordingOf(clip);
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || (!loop && isCrowded(recording)))
        return 0;
    Mix_Volume(channel, toMixerVolume(volume));
    Mix_SetPanning(channel, toSpeakerLevel(1 - pan), toSpeakerLevel(1 + pan));
    Mix_PlayChannel(channel, &recording.chunk, loop ? -1 : 0);
    recording.lastStart = SDL_GetTicks();
    return mixer->playbackByChannel[channel] = ++mixer->lastPlayback;
}

void AudioDevice::setVolume(int playback, float volume) {
    if (const std::optional<int> channel = channelOf(playback))
        Mix_Volume(*channel, toMixerVolume(volume));
}

void AudioDevice::stop(int playback) {
    if (const std::optional<int> channel = channelOf(playback))
        Mix_HaltChannel(*channel);
}

} // namespace korvanth
