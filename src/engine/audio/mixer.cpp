#include "engine/audio/mixer.h"

#include "engine/audio/synthesiser.h"
#include "engine/math/vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <map>
#include <mutex>
#include <optional>

namespace korvanth {
namespace {

constexpr int channelCount = 32;
/// A crowd that is hit at once would otherwise play one sound dozens of times, in step and deafeningly.
constexpr float minRepeatSeconds = 0.04f;
constexpr int maxCopiesOfEffect = 3;
/// A stopped sound falls silent over this time rather than at once.
constexpr float fadeOutSeconds = 0.02f;
/// Changes of volume glide over about this time, so that a slider drawn quickly does not crackle.
constexpr float glideSeconds = 0.01f;
/// The sum of every channel is scaled by this, about -2.5 dB, to leave room for a crowd of sounds.
constexpr float headroom = 0.75f;
/// Should a crowd still reach it, about -1.5 dB, the whole mix is turned down at once, so it never clips...
constexpr float ceiling = 0.84f;
/// ... and comes back up over about this time.
constexpr float limiterReleaseSeconds = 0.15f;
constexpr float fullScale = 32767;

int toFrames(float seconds) {
    return roundToInt(seconds * sampleRate);
}

/// The share of the way that is left after one frame, when a value approaches its aim in about the given time.
float lag(float seconds) {
    return std::exp(-1 / (seconds * sampleRate));
}

/// A value moved one frame towards its aim, reaching it once the gap is too small to hear.
float glide(float value, float aim, float lagging) {
    constexpr float inaudible = 1e-5f;
    return std::abs(value - aim) < inaudible ? aim : mix(aim, value, lagging);
}

/// A recipe as the mixer plays it.
struct Take {
    Samples samples;
    long long lastStart = -toFrames(minRepeatSeconds);
};

struct Channel {
    const Take* take = nullptr;
    int playback = 0;
    std::size_t position = 0;
    bool loop = false;
    /// A looping tune plays its first pass once, then its later passes.
    bool repeating = false;
    float volume = 0;
    float aim = 0;
    float left = 1;
    float right = 1;
    /// Frames left before a stopped sound is silent; none while it plays on.
    std::optional<int> fading;

    /// A sound that is not written as a tune has no later passes of its own: it repeats as it first sounded.
    const std::vector<float>& samples() const {
        return repeating && !take->samples.again.empty() ? take->samples.again : take->samples.first;
    }
};

struct Mixing {
    std::map<std::shared_ptr<const Recipe>, Take> takes;
    /// Samples being computed on threads of their own. A future that is dropped waits for its thread.
    std::map<std::shared_ptr<const Recipe>, std::future<Samples>> coming;
    std::array<Channel, channelCount> channels{};
    int lastPlayback = 0;
    long long frames = 0;
    float master = 1;
    float limit = 1;
};

std::mutex guard;
int listeners = 0;
float masterAim = 1;
/// Present while something listens.
std::optional<Mixing> mixing;

bool isCrowded(const Take& take) {
    const auto copies = std::ranges::count_if(
        mixing->channels, [&](const Channel& channel) { return channel.take == &take && !channel.fading; });
    return copies >= maxCopiesOfEffect || (copies > 0 && mixing->frames - take.lastStart < toFrames(minRepeatSeconds));
}

Channel* channelOf(int playback) {
    if (!mixing || playback == 0)
        return nullptr;
    const auto found = std::ranges::find(mixing->channels, playback, &Channel::playback);
    return found == mixing->channels.end() ? nullptr : &*found;
}

/// Advances the channel by one frame and gives its level there, or nothing once it has ended.
std::optional<float> nextLevel(Channel& channel, float lagging) {
    static const float fadeStep = 1.f / static_cast<float>(toFrames(fadeOutSeconds));
    if (channel.position >= channel.samples().size()) {
        if (!channel.loop)
            return std::nullopt;
        channel.repeating = true;
        channel.position = 0;
    }
    channel.volume = glide(channel.volume, channel.aim, lagging);
    float level = channel.samples()[channel.position++] * channel.volume;
    if (channel.fading) {
        if (--*channel.fading <= 0)
            return std::nullopt;
        level *= static_cast<float>(*channel.fading) * fadeStep;
    }
    return level;
}

} // namespace

Mixer::Listener::Listener() {
    const std::scoped_lock lock(guard);
    if (listeners++ == 0)
        mixing.emplace().master = masterAim;
}

Mixer::Listener::~Listener() {
    const std::scoped_lock lock(guard);
    if (--listeners == 0)
        mixing.reset();
}

void Mixer::Listener::mix(std::span<std::int16_t> samples) const {
    static const float lagging = lag(glideSeconds);
    static const float release = lag(limiterReleaseSeconds);
    const std::scoped_lock lock(guard);
    for (std::size_t at = 0; at + speakerCount <= samples.size(); at += speakerCount) {
        std::array<float, speakerCount> sum{};
        for (Channel& channel : mixing->channels) {
            if (!channel.take)
                continue;
            if (const std::optional<float> level = nextLevel(channel, lagging)) {
                sum[0] += *level * channel.left;
                sum[1] += *level * channel.right;
            } else {
                channel = {};
            }
        }
        mixing->master = glide(mixing->master, masterAim, lagging);
        const float gain = mixing->master * headroom;
        const float peak = std::max(std::abs(sum[0]), std::abs(sum[1])) * gain;
        mixing->limit = std::min(1 - (1 - mixing->limit) * release, ceiling / std::max(peak, ceiling));
        for (int speaker = 0; speaker < speakerCount; ++speaker)
            samples[at + speaker] = static_cast<std::int16_t>(
                std::lround(std::clamp(sum[speaker] * gain * mixing->limit, -1.f, 1.f) * fullScale));
        ++mixing->frames;
    }
}

int Mixer::play(const AudioClip& clip, float volume, bool loop, float pan) {
    std::unique_lock lock(guard);
    if (!mixing || !clip)
        return 0;
    if (!mixing->takes.contains(clip.recipe())) {
        auto coming = mixing->coming.extract(clip.recipe());
        // A long tune takes a while to compute, and the loudspeakers must not wait for it.
        lock.unlock();
        Samples samples = coming ? coming.mapped().get() : synthesise(*clip.recipe());
        lock.lock();
        if (!mixing)
            return 0;
        mixing->takes.try_emplace(clip.recipe(), Take{std::move(samples)});
    }
    Take& take = mixing->takes.at(clip.recipe());
    const auto free = std::ranges::find(mixing->channels, nullptr, &Channel::take);
    if (free == mixing->channels.end() || (!loop && isCrowded(take)))
        return 0;
    take.lastStart = mixing->frames;
    *free = {.take = &take,
             .playback = ++mixing->lastPlayback,
             .loop = loop,
             .volume = clamp01(volume),
             .aim = clamp01(volume),
             .left = clamp01(1 - pan),
             .right = clamp01(1 + pan)};
    return free->playback;
}

void Mixer::prepare(const AudioClip& clip) {
    const std::scoped_lock lock(guard);
    if (!mixing || !clip || mixing->takes.contains(clip.recipe()) || mixing->coming.contains(clip.recipe()))
        return;
    const std::shared_ptr<const Recipe> recipe = clip.recipe();
    mixing->coming.emplace(recipe, std::async(std::launch::async, [recipe] { return synthesise(*recipe); }));
}

void Mixer::setVolume(int playback, float volume) {
    const std::scoped_lock lock(guard);
    if (Channel* channel = channelOf(playback))
        channel->aim = clamp01(volume);
}

void Mixer::stop(int playback) {
    const std::scoped_lock lock(guard);
    if (Channel* channel = channelOf(playback); channel && !channel->fading)
        channel->fading = toFrames(fadeOutSeconds);
}

void Mixer::setMasterVolume(float volume) {
    const std::scoped_lock lock(guard);
    masterAim = clamp01(volume);
}

float Mixer::masterVolume() {
    const std::scoped_lock lock(guard);
    return masterAim;
}

} // namespace korvanth
