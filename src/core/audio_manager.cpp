/*
 * Plays clips by name through the audio sources of one object and carries one volume from scene to
 * scene. Calls with a name look the clip up and pass it to the overload that takes a clip, and
 * music and pooled effects both end in `play`. The volume goes from the slider through `SetVolume`
 * to the mixer; the choice and the slider outlive this component, and the next player's `onCreate`
 * picks them up.
 */
#include "core/audio_manager.h"

#include "core/running_level.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/widgets/slider.h"

#include <algorithm>

namespace korvanth {
namespace {

/// What the player last set any scene's slider to, so that the menu's choice holds in the levels and back.
struct ChosenVolume : Service {
    std::optional<float> value;
};

std::optional<float>& chosenVolume() {
    return World::current().service<ChosenVolume>().value;
}

} // namespace

void AudioManager::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, AudioClipArray, volumeSlider, Volume);
    KORVANTH_OPERATIONS(schema, &AudioManager::StopBGMPlay, &AudioManager::SetVolume);
    // `PlayEffect` and `BGMPlay` are overloaded, so lambdas pick the versions that take a name; an
    // effect started this way does not loop.
    schema.operation("PlayEffect", [](AudioManager& self, const std::string& name) { self.PlayEffect(name); });
    schema.operation("BGMPlay", [](AudioManager& self, const std::string& name) { self.BGMPlay(name); });
}

void AudioManager::onCreate() {
    if (!Instance)
        Instance = this;
    AudioSource& music = musicSource();
    if (RunningLevel::current && RunningLevel::current->isMapEditor())
        music.setEnabled(false);
    if (!sliderInUse_)
        sliderInUse_ = volumeSlider;
    volumeSlider = sliderInUse_;
    if (volumeSlider) {
        // A stored choice of 0.3 moves a slider that stands at 1 to 0.3. With no choice yet the
        // slider keeps its own value, which `SetVolume` below then stores as the choice.
        volumeSlider->setValue(chosenVolume().value_or(volumeSlider->value()));
        volumeSlider->onValueChanged.add(*this, [this] { SetVolume(); });
        SetVolume();
    } else {
        Volume = Mixer::masterVolume();
    }
}

void AudioManager::PlayEffect(std::string_view acName, bool loop) {
    PlayEffect(clipNamed(acName), loop);
}

void AudioManager::PlayEffect(const AudioClip& ac, bool loop) {
    if (!ac)
        return;
    AudioSource* idle = nullptr;
    // Fetched before the pool is walked: on an object without sources this adds the music's, so an
    // effect cannot take the first place.
    const AudioSource* music = &musicSource();
    for (AudioSource* source : object().components<AudioSource>()) {
        if (source == music)
            continue;
        if (source->isPlaying() && source->clip.name() == ac.name())
            return;
        // The walk goes on after an idle source is found, since a later one may already be playing
        // this clip.
        if (!idle && !source->isPlaying())
            idle = source;
    }
    play(idle ? *idle : object().addComponent<AudioSource>(), ac, loop);
}

void AudioManager::StopEffect(std::string_view acName) {
    if (!clipNamed(acName))
        return;
    for (AudioSource* source : object().components<AudioSource>())
        if (source->clip.name() == acName)
            source->stop();
}

void AudioManager::PlayEffectAtPosition(std::string_view acName, Vec3 position, float volume) {
    if (const AudioClip clip = clipNamed(acName))
        Audio::playAt(clip, position, volume);
}

void AudioManager::BGMPlay(std::string_view acName) {
    BGMPlay(clipNamed(acName));
}

void AudioManager::BGMPlay(const AudioClip& ac) {
    if (ac)
        play(musicSource(), ac, true);
}

void AudioManager::StopBGMPlay() {
    musicSource().stop();
}

void AudioManager::SetVolume() {
    // Without a slider the stored choice stays untouched and `Volume` goes to the mixer as it
    // stands.
    if (volumeSlider)
        chosenVolume() = Volume = volumeSlider->value();
    Mixer::setMasterVolume(Volume);
}

AudioClip AudioManager::clipNamed(std::string_view name) const {
    const auto found = std::ranges::find(AudioClipArray, name, &AudioClip::name);
    return found == AudioClipArray.end() ? AudioClip() : *found;
}

AudioSource& AudioManager::musicSource() const {
    AudioSource* first = object().component<AudioSource>();
    return first ? *first : object().addComponent<AudioSource>();
}

void AudioManager::play(AudioSource& source, const AudioClip& clip, bool loop) const {
    source.clip = clip;
    source.loop = loop;
    source.play();
}

} // namespace korvanth
