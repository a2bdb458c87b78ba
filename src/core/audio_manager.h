// Plays sounds by name. The first audio source on its object is for the music; the others are a pool for effects, which
// grows when all are busy. An unknown or empty name plays nothing.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvanth {

class AudioSource;
class Slider;

class AudioManager : public Component {
public:
    static inline Ref<AudioManager> Instance;

    std::vector<AudioClip> AudioClipArray;
    Ref<Slider> volumeSlider;
    /// The volume of everything that is heard, through this player or not: music, effects, buttons and the sources of
    /// scenes alike.
    float Volume = 1;

    void describe(Schema& schema) override;
    void onCreate() override;

    /// A clip that is playing already is not doubled.
    void PlayEffect(std::string_view acName, bool loop = false);
    void PlayEffect(const AudioClip& ac, bool loop = false);
    void StopEffect(std::string_view acName);
    /// Once, outside the pool, so it may overlap itself.
    void PlayEffectAtPosition(std::string_view acName, Vec3 position, float volume = 1);

    void BGMPlay(std::string_view acName);
    void BGMPlay(const AudioClip& ac);
    void StopBGMPlay();
    /// Takes the slider's value, also for what is playing.
    void SetVolume();

private:
    /// Empty for a name that `AudioClipArray` lacks.
    AudioClip clipNamed(std::string_view name) const;
    AudioSource& musicSource() const;
    void play(AudioSource& source, const AudioClip& clip, bool loop) const;

    /// The interface passes through portals with its slider, while each scene brings a sound player of its own.
    static inline Ref<Slider> sliderInUse_;
};

} // namespace korvanth
