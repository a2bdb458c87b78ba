#include "ui/timer_ui.h"

#include "engine/scene/schema.h"
#include "engine/widgets/text.h"
#include "ui/show.h"

namespace korvanth {

std::string TimerUI::convertSecondsToMMSS(int seconds) {
    constexpr int secondsPerMinute = 60;
    return fmt::format("{:02}:{:02}", seconds / secondsPerMinute, seconds % secondsPerMinute);
}

void TimerUI::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, text, timerDelta, timerStartValue, timerMinValue, timerMaxValue, timerMinValueReached,
                      timerMaxValueReached, timerValue);
    KORVANTH_OPERATIONS(schema, &TimerUI::reset, &TimerUI::updateUI);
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
        if (timerValue == timerMinValue)
            timerMinValueReached();
        if (timerValue >= timerMaxValue)
            timerMaxValueReached();
    }
}

} // namespace korvanth
