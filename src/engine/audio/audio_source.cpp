/*
 * Starts and stops one mixer playback, and tells from the clock alone whether it still sounds.
 * `play` sets `end_` whatever the mixer answers, so the game sees the same state with or without a
 * listener.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/scene/schema.h"
#include "engine/time/time.h"

#include <limits>

namespace korvanth {

void AudioSource::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, clip, loop, playOnStart, volume_);
    KORVANTH_OPERATIONS(schema, &AudioSource::play, &AudioSource::stop);
    schema.property("volume", &AudioSource::volume, &AudioSource::setVolume);
    schema.property("isPlaying", &AudioSource::isPlaying);
}

void AudioSource::start() {
    if (playOnStart)
        play();
}

void AudioSource::onDisable() {
    stop();
}

// Kept for the next `play` as well, and passed on to a playback that is still sounding.
void AudioSource::setVolume(float volume) {
    volume_ = clamp01(volume);
    Mixer::setVolume(playback_, volume_);
}

void AudioSource::play() {
    stop();
    // Not `isRunning`: a component that is created before this one on the same object may already want its sound.
    if (!clip || !enabled() || !object().isActiveInWorld())
        return;
    // A clip of 1.5 seconds begun at 10 ends at 11.5; a loop ends only by `stop`.
    end_ = loop ? std::numeric_limits<float>::infinity() : Time::realNow() + clip.length();
    playback_ = Mixer::play(clip, volume_, loop);
}

void AudioSource::stop() {
    Mixer::stop(playback_);
    end_ = 0;
}

bool AudioSource::isPlaying() const {
    return Time::realNow() < end_;
}

} // namespace korvanth
