// Tweens change a value over time. One belongs to an object or component and ends, without completing, when that
// owner is destroyed; it goes on while the owner is merely inactive.
//
//     Tweens::scale(card, {0, 0, 1}, 0.3f).after(1).inRealTime().onComplete([this] { tidyUp(); });
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace korvanth {

class Object;

enum class Ease { Linear, In, Out, InOut, OutBack, OutBounce };

/// Bends a fraction from 0 to 1.
float eased(Ease ease, float fraction);

/// Names a tween. It is safe to use when empty and after the tween has ended.
class Tween {
public:
    struct State;

    Tween() = default;
    explicit Tween(const std::shared_ptr<State>& state) : state_(state) {}

    /// Tweens ease out unless told otherwise.
    Tween with(Ease ease) const;
    /// Waits first. A tween that starts from the present value reads it after the wait.
    Tween after(float delay) const;
    Tween inRealTime(bool realTime = true) const;
    Tween onComplete(std::function<void()> call) const;

    bool isRunning() const;
    explicit operator bool() const { return isRunning(); }
    /// Leaves the value where it is and does not complete.
    void stop() const;

private:
    std::weak_ptr<State> state_;
};

/// A trembling round the present value, which is restored at the end.
struct Shake {
    Vec3 strength{1, 1, 1};
    /// Changes of direction in all.
    int vibrato = 10;
    /// Degrees by which each swing may stray from straight back.
    float randomness = 90;
    bool fadeOut = true;
};

class Tweens {
public:
    /// Calls `apply` each frame with the eased fraction, last with 1.
    static Tween run(const Referent& owner, float duration, std::function<void(float)> apply);
    static Tween delayedCall(const Referent& owner, float delay, std::function<void()> call);

    /// From whatever `get` gives when the tween begins. `T` is float, Vec2, Vec3 or Color.
    template <class T, class Getter, class Setter>
    static Tween value(const Referent& owner, Getter get, Setter set, T to, float duration) {
        return run(owner, duration, [get, set, to, from = T{}, begun = false](float fraction) mutable {
            if (!std::exchange(begun, true))
                from = get();
            set(fraction == 1 ? to : mix(from, to, fraction));
        });
    }

    /// A field of the owner itself: `Tweens::field(light, light.intensity, 0.5f, 1)`.
    template <class T>
    static Tween field(const Referent& owner, T& field, std::type_identity_t<T> to, float duration) {
        return value(
            owner, [&field] { return field; }, [&field](T next) { field = next; }, to, duration);
    }

    static Tween move(Object& object, Vec3 to, float duration);
    static Tween moveLocally(Object& object, Vec3 to, float duration);
    static Tween scale(Object& object, Vec3 to, float duration);

    // A punch swings out by `punch` and dies away; `elasticity` is how far it swings to the other side. A new punch or
    // shake of the same object and value takes over from a running one, so the value never drifts.

    static Tween punchScale(Object& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween punchPosition(Object& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween shakeScale(Object& object, float duration, Shake shake);
    static Tween shakePosition(Object& object, float duration, Shake shake);

    /// Stops every tween of that owner. A punch or shake restores its value.
    static void stopAll(const Referent& owner);
};

} // namespace korvanth
