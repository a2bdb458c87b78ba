// Nested pauses. The game stands still while any is open, and then goes on at the speed that it last asked for.
#pragma once

namespace korvanth {

/// Every pause but the first would only save a scale of 0, so the stack is a depth and one speed.
class PauseStack {
public:
    void pause();
    /// With no pause open, the game goes on at normal speed.
    void resume();
    /// Ends every pause and any slow motion.
    void clear();
    /// Changes the game's speed; during a pause, the speed at which it will go on.
    void setSpeed(float scale);

    int depth() const { return depth_; }

private:
    void adoptRunningClock();

    int depth_ = 0;
    float speedAfterPause_ = 1;
};

} // namespace korvanth
