// Darkens the whole screen and lets it clear again, as before a boss comes. An interface hub inherits it.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class ScreenBlink {
public:
    /// An object with an image that covers the screen.
    Ref<Object> blackBackground;
    /// Seconds for each step of a fade, and the steps of the fade to black.
    float blackBackgroundInterval = 0.1f;
    int blackBackgroundIntervalCount = 4;
    /// Seconds at the darkest, and between two blinks that run in game time.
    float blackBackgroundBlackAndWhiteSpacing = 0.2f;
    float blackBackgroundSpacing = 0.5f;

    /// `startDelay` is always game time; the blinks are so only with `scaleTime`.
    Routine screenBlink(int blinkCount, float startDelay, bool scaleTime);

protected:
    ~ScreenBlink() = default;

    void describeBlink(Schema& schema);

private:
    void darken(int steps);
};

} // namespace korvanth
