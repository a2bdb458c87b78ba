// Plays one clip at a time. Whether it is playing follows the world's real clock, so a game runs the same with or
// without a sound device, and a pause does not silence it.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace korvanth {

class AudioSource : public Component {
public:
    /// `clip` and `loop` count from the next `play`.
    AudioClip clip;
    bool loop = false;
    bool playOnStart = false;

    void describe(Schema& schema) override;
    void start() override;
    void onDisable() override;

    /// From 0 to 1, under the master volume that governs every sound.
    float volume() const { return volume_; }
    void setVolume(float volume);

    /// Plays the clip from its beginning. A source that is disabled or on an inactive object stays silent.
    void play();
    void stop();
    bool isPlaying() const;

private:
    float volume_ = 1;
    /// The real time at which it falls silent.
    float end_ = 0;
    int playback_ = 0;
};

} // namespace korvanth
