#include "gameflow/pause_stack.h"

#include "engine/time/time.h"

namespace korvanth {

void PauseStack::pause() {
    if (depth_ == 0)
        speedAfterPause_ = Time::scale();
    adoptRunningClock();
    ++depth_;
    Time::setScale(0);
}

void PauseStack::resume() {
    if (depth_ == 0) {
        clear();
        return;
    }
    adoptRunningClock();
    --depth_;
    Time::setScale(depth_ == 0 ? speedAfterPause_ : 0);
}

void PauseStack::clear() {
    depth_ = 0;
    Time::setScale(1);
}

void PauseStack::setSpeed(float scale) {
    if (depth_ > 0)
        speedAfterPause_ = scale;
    else
        Time::setScale(scale);
}

// Whoever stopped the clock before the pause may have started it again since, past this stack. To restore their 0
// afterwards would freeze the game for good.
void PauseStack::adoptRunningClock() {
    if (Time::scale() != 0)
        speedAfterPause_ = Time::scale();
}

} // namespace korvanth
