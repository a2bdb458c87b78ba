// The run's clock. It counts whole seconds of game time, and its text is the survive time that end screens, records and
// reports carry.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace korvanth {

class Text;

class TimerUI : public Component {
public:
    static inline Ref<TimerUI> Instance;

    Ref<Text> text;
    /// Added every second; negative for a countdown.
    int timerDelta = 1;
    int timerStartValue = 0;
    int timerMinValue = 0;
    int timerMaxValue = 999999;
    /// Takes the maximum from the time mode that was chosen in the menu, unless that is the unlimited one.
    bool endsWithTimeMode = false;
    /// On the tick that reaches the minimum exactly, and on every tick at or above the maximum.
    Event timerMinValueReached;
    Event timerMaxValueReached;
    int timerValue = 0;

    /// 3725 gives "62:05".
    static std::string convertSecondsToMMSS(int seconds);

    void describe(Schema& schema) override;
    void onCreate() override { Instance = this; }
    void onEnable() override { ticking_ = startRoutine(tick()); }
    void onDisable() override { ticking_.stop(); }
    void start() override;

    void reset();
    void updateUI();
    /// What the clock reads.
    std::string shownTime() const { return convertSecondsToMMSS(timerValue); }

private:
    Routine tick();

    RoutineHandle ticking_;
};

} // namespace korvanth
