/*
 * Blinks the screen by stepping the alpha of a covering image up, holding it, and stepping it down
 * again. screenBlink keeps the timing and switches the cover on and off, while darken turns a step
 * number into an alpha.
 */
#include "ui/screen_blink.h"

#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"

namespace korvanth {
namespace {

constexpr int clearingSteps = 5;

} // namespace

void ScreenBlink::describeBlink(Schema& schema) {
    KORVANTH_SETTINGS(schema, blackBackground, blackBackgroundInterval, blackBackgroundIntervalCount,
                      blackBackgroundBlackAndWhiteSpacing, blackBackgroundSpacing);
}

Routine ScreenBlink::screenBlink(int blinkCount, float startDelay, bool scaleTime) {
    // The second value selects real time, so that without scaleTime the fades go on while the game
    // is paused.
    const Wait step{blackBackgroundInterval, !scaleTime};
    const Wait darkest{blackBackgroundBlackAndWhiteSpacing, !scaleTime};
    co_await seconds(startDelay);
    for (int blink = 0; blink < blinkCount; ++blink) {
        show(blackBackground, true);
        for (int i = 0; i < blackBackgroundIntervalCount; ++i) {
            darken(i);
            co_await step;
        }
        co_await darkest;
        // Starts above the default count of 4, so darken clamps 5/4 to 1; the alphas are then 1,
        // 1, 0.75, 0.5 and 0.25, and hiding the cover does the rest.
        for (int i = clearingSteps; i > 0; --i) {
            darken(i);
            co_await step;
        }
        show(blackBackground, false);
        // Also waited after the last blink, so the routine ends that much later than the screen
        // clears.
        if (scaleTime)
            co_await seconds(blackBackgroundSpacing);
    }
}

void ScreenBlink::darken(int steps) {
    if (Image* image = blackBackground ? blackBackground->component<Image>() : nullptr)
        image->color = Color::black.withAlpha(
            clamp01(static_cast<float>(steps) / static_cast<float>(blackBackgroundIntervalCount)));
}

} // namespace korvanth
