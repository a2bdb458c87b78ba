// Bars that show how far something has come, rather than a gauge.
#pragma once

#include "ui/value_bar.h"

namespace korvanth {

/// Shows the step that it was last told.
class SteppedBar : public ValueBar<Health> {
public:
    float updatedCurrentValue = 0;
    float updatedMaxValue = 999;

    void describe(Schema& schema) override;

protected:
    void showStep(int step, int steps);
    void getCurrentAndMaxValue() override;
};

/// A timer.
class ProgressBar : public SteppedBar {
public:
    enum class ProgressBarMovingDirection { Increasing, Decreasing };

    ProgressBarMovingDirection movingDirection = ProgressBarMovingDirection::Increasing;
    float stepDuration = 0.1f;
    bool disableWhenFinish = true;
    /// Ends a run after its present step, without finishing.
    bool stopped = false;
    std::function<void()> finished;

    void describe(Schema& schema) override;

    /// One run over so many seconds of game time, for the caller to start.
    Routine updateProgress(float duration);
};

/// Follows the reloading of its owner's weapon.
class AmmoReloadProgressBar : public SteppedBar {
public:
    void start() override;
};

} // namespace korvanth
