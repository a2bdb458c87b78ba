// Plays one named clip at a time (see animation_clip.h) and moves between them on triggers and flags:
//
//     Animator:
//       initial: stand
//       clips: {stand: hero_stand, run: hero_run, hurt: {tracks: [...]}}
//       transitions:
//         - {from: stand, to: run, when: moving}
//         - {from: run, to: stand, unless: moving}
//         - {to: hurt, trigger: Damaged}      # from any clip
//         - {from: hurt, to: stand}           # without a condition: once the clip is over
//
// Leaving a clip gives its settings back the values they had before it. A clip that is over stops writing.
#pragma once

#include "engine/render/animation_clip.h"

namespace korvanth {

class Animator : public Component {
public:
    struct Transition {
        std::string from;
        std::string to;
        std::string trigger;
        std::string when;
        std::string unless;

        void describe(Schema& schema);
    };

    std::map<std::string, AnimationClip> clips;
    /// Plays whenever the animator is enabled. Empty: nothing plays before the first transition.
    std::string initial;
    std::vector<Transition> transitions;
    /// A flag that is not listed is off.
    std::map<std::string, bool> flags;
    float speed = 1;
    /// For menus, which move while the game is paused.
    bool realTime = false;

    static std::vector<std::string> check(const Animator& animator);

    void describe(Schema& schema) override;
    void onEnable() override;
    void onDisable() override;

    /// A trigger waits until a transition takes it. One that no transition names is ignored.
    void setTrigger(const std::string& trigger);
    void resetTrigger(const std::string& trigger);
    void setFlag(const std::string& flag, bool value);
    bool flag(const std::string& flag) const;

    /// Starts the clip from its beginning.
    void play(const std::string& clipName);
    const std::string& currentClip() const { return current_; }
    /// Takes effect at once if that clip is playing.
    void replaceClip(const std::string& clipName, AnimationClip clip);
    /// Seconds of the initial clip, else of the first by name; 0 without clips.
    float firstClipLength() const;

private:
    friend class AnimationPlayer;

    struct Binding {
        Address address;
        std::shared_ptr<void> valueBefore;
    };

    void advance();
    bool isDue(const Transition& transition) const;
    void show();

    std::string current_;
    AnimationClip playing_;
    float time_ = 0;
    bool over_ = false;
    bool listed_ = false;
    /// Something has happened since the transitions were last looked at.
    bool stirred_ = false;
    std::vector<Binding> bindings_;
    std::vector<std::string> triggers_;
};

} // namespace korvanth
