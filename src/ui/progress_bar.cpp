/*
 * Drives a bar by counted steps instead of a live health value. showStep stores a step and a total
 * and asks for a redraw, and getCurrentAndMaxValue hands that pair to the base bar. ProgressBar
 * feeds it from a timed routine, AmmoReloadProgressBar from an event of its owner's fighter.
 */
#include "ui/progress_bar.h"

#include "actors/fighter.h"
#include "engine/scene/schema.h"

namespace korvanth {

void SteppedBar::describe(Schema& schema) {
    ValueBar<Health>::describe(schema);
    KORVANTH_SETTINGS(schema, updatedCurrentValue, updatedMaxValue);
}

void SteppedBar::showStep(int step, int steps) {
    updatedCurrentValue = static_cast<float>(step);
    updatedMaxValue = static_cast<float>(steps);
    UpdateHUD();
}

void SteppedBar::getCurrentAndMaxValue() {
    currentValue = updatedCurrentValue;
    maxValue = updatedMaxValue;
}

void ProgressBar::describe(Schema& schema) {
    SteppedBar::describe(schema);
    KORVANTH_SETTINGS(schema, movingDirection, stepDuration, disableWhenFinish, stopped);
}

Routine ProgressBar::updateProgress(float duration) {
    // The caller's component owns this routine, so the bar may be gone after any wait.
    const Ref<ProgressBar> self = this;
    // Rounded up: 0.25 seconds at 0.1 a step make 3 steps. A step duration of zero or less makes
    // none, and the run finishes at once.
    const int steps = stepDuration > 0 ? static_cast<int>(std::ceil(duration / stepDuration)) : 0;
    const bool increasing = movingDirection == ProgressBarMovingDirection::Increasing;
    // Of 3 steps, a rising run shows 1 and 2, a falling one 3, 2 and 1.
    for (int done = increasing ? 1 : 0; done < steps; ++done) {
        showStep(increasing ? done : steps - done, steps);
        co_await seconds(stepDuration);
        if (!self || stopped)
            co_return;
    }
    // Called through a copy, so that a callback may replace `finished` without destroying the
    // function that is running.
    if (const std::function<void()> call = finished)
        call();
    if (disableWhenFinish)
        object().setActive(false);
}

void AmmoReloadProgressBar::start() {
    SteppedBar::start();
    if (Fighter* fighter = owner ? owner->component<Fighter>() : nullptr)
        fighter->ammoReloadProgressChanged.add(*this, [this](int step, int steps) { showStep(step, steps); });
}

} // namespace korvanth
