// The world's clock, in seconds. Game time runs at the time scale and stands still at scale 0; real time does neither.
#pragma once

namespace korvanth {

class Time {
public:
    /// Game time since the world began, as of the start of this frame.
    static float now() { return static_cast<float>(clock_.game); }
    static float realNow() { return static_cast<float>(clock_.real); }
    /// The game time that this frame, or this fixed step, covers.
    static float delta() { return clock_.inFixedStep ? clock_.fixedStep : clock_.delta; }
    static float realDelta() { return clock_.realDelta; }
    static long frame() { return clock_.frame; }

    /// A new scale counts from the next frame on; a negative one reads as 0.
    static float scale() { return clock_.scale; }
    static void setScale(float scale);

    static float fixedStep() { return clock_.fixedStep; }
    /// Held above a millisecond, so that a frame always ends.
    static void setFixedStep(float seconds);
    /// How far the clock has run into the next fixed step, from 0 to 1.
    static float fixedStepFraction();

private:
    friend class Scheduler;
    friend class World;

    struct Clock {
        double game;
        double real;
        double unstepped;
        float delta;
        float realDelta;
        float scale;
        float fixedStep;
        long frame;
        bool inFixedStep;
    };

    static void reset();
    static void advance(double realSeconds);
    /// Enters the next fixed step if one is due.
    static bool takeFixedStep();

    static inline Clock clock_{};
};

} // namespace korvanth
