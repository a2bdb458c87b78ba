/*
 * Adds timerDelta to a count once a second, shows it as minutes and seconds, and fires events at
 * its bounds. The tick routine runs while the component is enabled; start settles the maximum and
 * puts the count back to its starting value.
 */
#include "ui/timer_ui.h"

#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/widgets/text.h"
#include "gameflow/level_manager.h"

namespace korvanth {
namespace {

using LevelTimeMode = main::LevelManager::LevelTimeMode;

constexpr int secondsPerMinute = 60;
constexpr std::pair<LevelTimeMode, int> minutesOfMode[] = {
    {LevelTimeMode::M10, 10}, {LevelTimeMode::M20, 20}, {LevelTimeMode::M30, 30}};

} // namespace

std::string TimerUI::convertSecondsToMMSS(int seconds) {
    // Two digits are a minimum width, not a limit: 6000 seconds give "100:00".
    return fmt::format("{:02}:{:02}", seconds / secondsPerMinute, seconds % secondsPerMinute);
}

void TimerUI::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, text, timerDelta, timerStartValue, timerMinValue, timerMaxValue, endsWithTimeMode,
                      timerMinValueReached, timerMaxValueReached, timerValue);
    KORVANTH_OPERATIONS(schema, &TimerUI::reset, &TimerUI::updateUI);
}

void TimerUI::start() {
    const main::LevelManager* choices = main::LevelManager::Instance;
    // The unlimited mode has no row, so it leaves timerMaxValue as it was set. Without a level
    // manager the ten-minute mode applies, which gives 600.
    for (const auto& [mode, minutes] : minutesOfMode)
        if (endsWithTimeMode && mode == (choices ? choices->timeMode : LevelTimeMode::M10))
            timerMaxValue = minutes * secondsPerMinute;
    reset();
}

void TimerUI::reset() {
    timerValue = timerStartValue;
    updateUI();
}

void TimerUI::updateUI() {
    showText(text, shownTime());
}

Routine TimerUI::tick() {
    for (;;) {
        updateUI();
        co_await seconds(1);
        timerValue += timerDelta;
        // Tested after the step: counting down by 1 to a minimum of 0, the event fires as 1
        // becomes 0, and not for a count that merely starts there. The label follows at the top of
        // the loop, but shownTime already gives handlers the new value.
        if (timerValue == timerMinValue)
            timerMinValueReached();
        if (timerValue >= timerMaxValue)
            timerMaxValueReached();
    }
}

} // namespace korvanth
