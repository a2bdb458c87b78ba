/*
 * Keeps the current world's tweens in one service, TweenPlayer, which moves them on whenever
 * animate runs. The Tweens functions wrap a change of value in a function of the fraction and hand
 * it to the player, which owns the State. The Tween given back only watches that state, so its
 * setters do nothing once it is gone. Stopping merely marks a tween as over, and animate drops the
 * marked ones after its walk. A punch or shake is also noted by object and channel, so that the
 * next one can end it first.
 */
#include "engine/time/tween.h"

#include "engine/math/random.h"
#include "engine/scene/failure.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"

#include <algorithm>
#include <map>
#include <optional>

namespace korvanth {

/// One of an object's local vectors.
struct Channel {
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};

/// An object's id and one of its channels.
using TremblingValue = std::pair<int, const Channel*>;

struct Tween::State {
    Ref<const Referent> owner;
    // At 0 or below, the first step past the delay ends the tween with fraction 1, so nothing is
    // divided by it.
    float duration = 0;
    /// Negative while the delay lasts.
    double elapsed = 0;
    long bornInFrame = Time::frame();
    Ease ease = Ease::Out;
    bool realTime = false;
    bool over = false;
    /// Set for a punch or shake.
    std::optional<TremblingValue> trembles;
    // May be empty, as in a delayed call, which only waits for `completed`.
    std::function<void(float)> apply;
    std::function<void()> completed;
};

namespace {

using State = Tween::State;

constexpr double tolerance = 1e-5;
constexpr Channel positionChannel{&Object::localPosition, &Object::setLocalPosition};
constexpr Channel scaleChannel{&Object::localScale, &Object::setLocalScale};

class TweenPlayer : public Service {
public:
    static TweenPlayer& current() { return World::current().service<TweenPlayer>(); }

    std::shared_ptr<State> add(const Referent& owner, float duration, std::function<void(float)> apply) {
        return tweens_.emplace_back(
            std::make_shared<State>(State{.owner = &owner, .duration = duration, .apply = std::move(apply)}));
    }

    /// Notes a punch or shake, so that the next one of that value finds it without a search.
    void noteTrembling(State& tween, TremblingValue value) {
        tween.trembles = value;
        trembling_[value] = &tween;
    }

    void stopTrembling(TremblingValue value) {
        if (const auto found = trembling_.find(value); found != trembling_.end())
            stop(*found->second);
    }

    void stopAll(const Referent& owner) {
        for (std::size_t i = 0; i < tweens_.size(); ++i)
            if (tweens_[i]->owner == &owner)
                stop(*tweens_[i]);
    }

    void animate() override {
        // By index, because a tween's completion usually begins the next one.
        for (std::size_t i = 0; i < tweens_.size(); ++i)
            advance(*tweens_[i]);
        // Erased only after the walk, so that the indexes hold while callbacks add tweens. The
        // note goes before the state does, since `trembling_` holds a bare pointer to it.
        std::erase_if(tweens_, [this](const auto& tween) {
            if (tween->over && tween->trembles)
                forgetTrembling(*tween);
            return tween->over;
        });
    }

    /// Shakes are only for show, so they leave the game's own generator alone.
    RandomSequence chance;

private:
    // Unlike Tween::stop, this brings a punch or shake to its final offset of zero. A tween
    // already over is not applied again, and `completed` is not called.
    static void stop(State& tween) {
        if (!std::exchange(tween.over, true) && tween.trembles)
            tween.apply(1);
    }

    void forgetTrembling(const State& tween) {
        // A newer one may have taken its place.
        if (const auto found = trembling_.find(*tween.trembles); found != trembling_.end() && found->second == &tween)
            trembling_.erase(found);
    }

    static void advance(State& tween) {
        tween.over = tween.over || !tween.owner;
        const float step = tween.realTime ? Time::realDelta() : Time::delta();
        // A tween begun by a completion is reached in the same walk, but counts only from the next
        // frame. Without the test for 0, a tween of no duration would complete while the game
        // stands still.
        if (tween.over || tween.bornInFrame == Time::frame() || step == 0)
            return;
        tween.elapsed += step;
        if (tween.elapsed + tolerance < 0)
            return;
        // Three steps of 0.1f add up to about 7e-9 less than 0.3f; the tolerance lets the tween
        // end on the third step, not a fourth.
        tween.over = tween.elapsed + tolerance >= tween.duration;
        const float fraction = tween.over ? 1 : eased(tween.ease, static_cast<float>(tween.elapsed) / tween.duration);
        // Kept apart from `over`, which `apply` may set by stopping its own tween: that must not
        // count as completion.
        const bool completes = tween.over;
        try {
            if (tween.apply)
                tween.apply(fraction);
            if (completes && tween.completed)
                tween.completed();
        } catch (...) {
            // Otherwise a failing `apply` would fail again on the next step.
            tween.over = true;
            reportFailure("a tween");
        }
    }

    std::vector<std::shared_ptr<State>> tweens_;
    std::map<TremblingValue, State*> trembling_;
};

// Both references are kept for the tween's life, so `channel` must be one of the constants above,
// not a temporary.
Tween tweenChannel(Object& object, const Channel& channel, Vec3 to, float duration) {
    return Tweens::value(
        object, [&object, &channel] { return (object.*channel.get)(); },
        [&object, &channel](Vec3 value) { (object.*channel.set)(value); }, to, duration);
}

/// Leads the value through the offsets, evenly spaced in time, and back to where it was.
Tween tremble(Object& object, const Channel& channel, std::vector<Vec3> offsets, float duration) {
    TweenPlayer& player = TweenPlayer::current();
    // Must come before the value is read: the running tremble first puts its value back, or the
    // new one would take a displaced value for its rest.
    player.stopTrembling({object.id(), &channel});
    offsets.insert(offsets.begin(), Vec3{});
    offsets.emplace_back();
    const Vec3 present = (object.*channel.get)();
    const auto state = player.add(
        object, duration, [&object, &channel, offsets, rest = present, shown = present](float fraction) mutable {
            // Somebody else has set the value, by turning a character round for one: tremble round that instead.
            if ((object.*channel.get)() != shown)
                rest = (object.*channel.get)();
            // Ten swings with the zeros at both ends make 12 points and 11 legs: fraction 0.5
            // gives place 5.5, halfway along leg 5. At fraction 1 the place is 11, and the cap
            // keeps leg 10, which ends on zero. The clamp is for eases that overshoot.
            const float place = clamp01(fraction) * static_cast<float>(offsets.size() - 1);
            const std::size_t leg = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
            shown = rest + mix(offsets[leg], offsets[leg + 1], eased(Ease::InOut, place - static_cast<float>(leg)));
            (object.*channel.set)(shown);
        });
    player.noteTrembling(*state, {object.id(), &channel});
    // Each leg is eased by itself, so the default ease would only crowd the swings towards the
    // start.
    return Tween(state).with(Ease::Linear);
}

// Anything not above 2, NaN included, gives 2; the cap comes before the cast, so that a huge
// number cannot overflow the int.
int swingCount(float wanted) {
    constexpr float most = 1000;
    return wanted > 2 ? static_cast<int>(std::min(wanted, most)) : 2;
}

std::vector<Vec3> punchOffsets(Vec3 punch, float duration, int vibrato, float elasticity) {
    const int swings = swingCount(static_cast<float>(vibrato) * duration);
    std::vector<Vec3> offsets;
    for (int i = 0; i < swings; ++i)
        offsets.push_back(punch * (1 - static_cast<float>(i) / static_cast<float>(swings)) *
                          (i % 2 == 0 ? 1 : -clamp01(elasticity)));
    return offsets;
}

std::vector<Vec3> shakeOffsets(const Shake& shake) {
    RandomSequence& chance = TweenPlayer::current().chance;
    const int swings = swingCount(static_cast<float>(shake.vibrato));
    float angle = chance.range(0.f, 360.f);
    std::vector<Vec3> offsets;
    for (int i = 0; i < swings; ++i) {
        // Half a turn and a stray: after a swing at 30 degrees, a randomness of 90 puts the next
        // between 120 and 300.
        angle += 180 + chance.range(-shake.randomness, shake.randomness);
        const float size = shake.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
        offsets.push_back(withDepth(Vec2::fromAngle(angle)) * shake.strength * size);
    }
    return offsets;
}

// Neighbouring arcs cross at height 1, so the smallest is the one in force. At 0.5 the second
// gives 0.765625 and the others more than 1; at 1 the last gives 1.
float bounced(float fraction) {
    // Four arcs of one parabola, each lower than the last.
    constexpr float steepness = 7.5625f;
    constexpr float span = 2.75f;
    const auto arc = [fraction](float peakAt, float height) {
        const float gap = fraction - peakAt / span;
        return steepness * gap * gap + height;
    };
    return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

} // namespace

float eased(Ease ease, float fraction) {
    constexpr float overshoot = 1.7f;
    const float left = 1 - fraction;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::In:
        return fraction * fraction;
    case Ease::Out:
        return 1 - left * left;
    case Ease::InOut:
        return fraction * fraction * (3 - 2 * fraction);
    case Ease::OutBack:
        // Runs past the target and comes back: 0.5 gives 1.0875, and 1 gives exactly 1.
        return 1 - left * left * ((overshoot + 1) * left - overshoot);
    case Ease::OutBounce:
        return bounced(fraction);
    }
    return fraction;
}

Tween Tween::with(Ease ease) const {
    if (const auto state = state_.lock())
        state->ease = ease;
    return *this;
}

Tween Tween::after(float delay) const {
    // Repeated delays add up: 1 and then 0.5 start the count at -1.5.
    if (const auto state = state_.lock())
        state->elapsed -= std::max(delay, 0.f);
    return *this;
}

Tween Tween::inRealTime(bool realTime) const {
    if (const auto state = state_.lock())
        state->realTime = realTime;
    return *this;
}

Tween Tween::onComplete(std::function<void()> call) const {
    if (const auto state = state_.lock())
        state->completed = std::move(call);
    return *this;
}

// True during the delay, but already false inside the last `apply` and `completed`, since `over`
// is set before them.
bool Tween::isRunning() const {
    const auto state = state_.lock();
    return state && !state->over && state->owner;
}

void Tween::stop() const {
    if (const auto state = state_.lock())
        state->over = true;
}

Tween Tweens::run(const Referent& owner, float duration, std::function<void(float)> apply) {
    return Tween(TweenPlayer::current().add(owner, duration, std::move(apply)));
}

Tween Tweens::delayedCall(const Referent& owner, float delay, std::function<void()> call) {
    return run(owner, delay, nullptr).onComplete(std::move(call));
}

Tween Tweens::move(Object& object, Vec3 to, float duration) {
    return value(
        object, [&object] { return object.position(); }, [&object](Vec3 next) { object.setPosition(next); }, to,
        duration);
}

// A punch running on the same object goes on, and takes each position written here as its new
// rest.
Tween Tweens::moveLocally(Object& object, Vec3 to, float duration) {
    return tweenChannel(object, positionChannel, to, duration);
}

Tween Tweens::scale(Object& object, Vec3 to, float duration) {
    return tweenChannel(object, scaleChannel, to, duration);
}

Tween Tweens::punchScale(Object& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return tremble(object, scaleChannel, punchOffsets(punch, duration, vibrato, elasticity), duration);
}

Tween Tweens::punchPosition(Object& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return tremble(object, positionChannel, punchOffsets(punch, duration, vibrato, elasticity), duration);
}

Tween Tweens::shakeScale(Object& object, float duration, Shake shake) {
    return tremble(object, scaleChannel, shakeOffsets(shake), duration);
}

Tween Tweens::shakePosition(Object& object, float duration, Shake shake) {
    return tremble(object, positionChannel, shakeOffsets(shake), duration);
}

void Tweens::stopAll(const Referent& owner) {
    TweenPlayer::current().stopAll(owner);
}

} // namespace korvanth
