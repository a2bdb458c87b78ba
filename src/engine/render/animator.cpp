/*
 * Advances the running animators once per animation phase and moves them from clip to clip.
 * `onEnable` lists an animator with the player, whose `animate` calls `advance`; that either takes
 * one transition or moves the time on and writes values through `show`. Whatever can make a
 * transition due sets `stirred_`: triggers, `setFlag`, a new clip or a clip's end. The transitions
 * are looked at only then.
 */
#include "engine/render/animator.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

namespace korvanth {

/// Advances the running animators in the frame's animation phase.
class AnimationPlayer : public Service {
public:
    // `listed_` keeps an animator that is switched off and on between two phases from being
    // listed, and so advanced, twice.
    void add(Animator& animator) {
        if (!std::exchange(animator.listed_, true))
            animators_.emplace_back(&animator);
    }

    void animate() override {
        // The assignment clears `listed_` on an animator that leaves, so that `add` takes it again
        // later.
        std::erase_if(animators_, [](const Ref<Animator>& animator) {
            return !animator || !(animator->listed_ = animator->isRunning());
        });
        // By index, because a clip may activate an object that has an animator of its own.
        for (std::size_t i = 0; i < animators_.size(); ++i)
            if (Animator* animator = animators_[i]; animator->isRunning())
                guarded("Animator", [animator] { animator->advance(); });
    }

private:
    std::vector<Ref<Animator>> animators_;
};

void Animator::Transition::describe(Schema& schema) {
    KORVANTH_SETTINGS(schema, from, to, trigger, when, unless);
}

void Animator::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, clips, initial, transitions, flags, speed, realTime);
    KORVANTH_OPERATIONS(schema, &Animator::setTrigger, &Animator::play);
    schema.property("currentClip", &Animator::currentClip);
}

std::vector<std::string> Animator::check(const Animator& animator) {
    std::vector<std::string> faults;
    const auto expectClip = [&](const std::string& name) {
        if (!name.empty() && !animator.clips.contains(name))
            faults.push_back(fmt::format("the animator has no clip \"{}\"", name));
    };
    expectClip(animator.initial);
    for (const Transition& transition : animator.transitions) {
        expectClip(transition.from);
        expectClip(transition.to);
    }
    for (const auto& [name, clip] : animator.clips) {
        try {
            for (const AnimationClip::Track& track : clip.tracks())
                track.bind(animator.object());
        } catch (const ContentError& fault) {
            faults.emplace_back(fault.what());
        }
    }
    return faults;
}

void Animator::onEnable() {
    World::current().service<AnimationPlayer>().add(*this);
    play(initial);
}

// The bindings stay, so that `play` at the next enabling can still give the settings back. Waiting
// triggers are dropped, or they would fire then.
void Animator::onDisable() {
    triggers_.clear();
}

void Animator::setTrigger(const std::string& trigger) {
    // A trigger that is set twice before it is taken thus waits, and fires, only once.
    resetTrigger(trigger);
    if (std::any_of(transitions.begin(), transitions.end(), [&](const Transition& t) { return t.trigger == trigger; }))
        triggers_.push_back(trigger);
    stirred_ = true;
}

void Animator::resetTrigger(const std::string& trigger) {
    std::erase(triggers_, trigger);
}

void Animator::setFlag(const std::string& flag, bool value) {
    // Setting the same value on every frame causes no new look at the transitions.
    stirred_ |= std::exchange(flags[flag], value) != value;
}

bool Animator::flag(const std::string& flag) const {
    const auto known = flags.find(flag);
    return known != flags.end() && known->second;
}

void Animator::play(const std::string& clipName) {
    // Old values go back before the new tracks read theirs. Otherwise a scale of 1 that the old
    // clip had moved to 1.1 would be remembered as 1.1.
    for (const Binding& binding : std::exchange(bindings_, {}))
        if (binding.address.exists())
            binding.address.apply(binding.valueBefore.get());
    const auto clip = clips.find(clipName);
    // An unknown or empty name plays a clip without tracks, though `current_` still takes the
    // name.
    playing_ = clip == clips.end() ? AnimationClip() : clip->second;
    current_ = clipName;
    time_ = 0;
    over_ = false;
    stirred_ = true;
    // All tracks are bound before `show` writes, so two tracks on one setting both remember its
    // value from before the clip.
    for (const AnimationClip::Track& track : playing_.tracks()) {
        const Address address = track.bind(object());
        bindings_.push_back({address, address.read()});
    }
    show();
}

void Animator::replaceClip(const std::string& clipName, AnimationClip clip) {
    clips[clipName] = std::move(clip);
    if (current_ == clipName)
        play(clipName);
}

float Animator::firstClipLength() const {
    const auto clip = clips.contains(initial) ? clips.find(initial) : clips.begin();
    return clip == clips.end() ? 0 : clip->second.length();
}

bool Animator::isDue(const Transition& transition) const {
    if (!transition.from.empty() && transition.from != current_)
        return false;
    if ((!transition.when.empty() && !flag(transition.when)) || (!transition.unless.empty() && flag(transition.unless)))
        return false;
    // A trigger may lead to the clip that is already playing and restart it. The other transitions
    // may not, or a flag that stays on would start their clip over and over.
    if (!transition.trigger.empty())
        return std::find(triggers_.begin(), triggers_.end(), transition.trigger) != triggers_.end();
    const bool waitsForTheEnd = transition.when.empty() && transition.unless.empty();
    return transition.to != current_ && (over_ || !waitsForTheEnd);
}

void Animator::advance() {
    if (std::exchange(stirred_, false)) {
        for (const Transition& transition : transitions) {
            if (isDue(transition)) {
                // Taken out before `play`, so that the same trigger, if set again by the new
                // clip's first values, is kept.
                resetTrigger(transition.trigger);
                play(transition.to);
                return;
            }
        }
    }
    if (over_)
        return;
    time_ += speed * (realTime ? Time::realDelta() : Time::delta());
    // With a length of 0.4, a time of 1.3 becomes 0.1. A length of 0 is kept from `fmod`, which
    // would give no number.
    if (playing_.loops() && playing_.length() > 0) {
        // The remainder of a time inside the clip is that time itself, so only a time past an end is divided.
        if (std::abs(time_) >= playing_.length())
            time_ = std::fmod(time_, playing_.length());
    } else if (time_ >= playing_.length())
        over_ = stirred_ = true;
    // Also runs in the step that sets `over_`, so the clip's end is written before the writing
    // stops.
    show();
}

void Animator::show() {
    // A track may set off something that starts another clip, so the size is asked anew each time.
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].address.exists())
            playing_.tracks()[i].apply(bindings_[i].address, time_);
}

} // namespace korvanth
