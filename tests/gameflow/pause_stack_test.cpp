/*
 * Freezes and releases the global time scale through one PauseStack and reads the effect from
 * Time::scale(). Pauses nest, and a speed set meanwhile waits until the last of them ends. Some
 * steps write the scale directly, so the stack has to cope with changes it did not make.
 */
#include "gameflow/pause_stack.h"

#include "engine/math/random.h"
#include "engine/time/time.h"
#include "support/world_test.h"

namespace korvanth {
namespace {

class PauseStackTest : public WorldTest {
protected:
    PauseStackTest() { begin(); }

    PauseStack pauses;
};

TEST_F(PauseStackTest, NestedPausesEndInTheSpeedFromBefore) {
    Time::setScale(0.3f);
    pauses.pause();
    pauses.pause();
    pauses.resume();
    EXPECT_EQ(Time::scale(), 0);
    pauses.resume();
    EXPECT_EQ(Time::scale(), 0.3f);
    // One resume too many does not bring back 0.3 but sets normal speed.
    pauses.resume();
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(PauseStackTest, ASpeedSetUnderAPauseWaitsForItsEnd) {
    pauses.setSpeed(0);
    pauses.pause();
    pauses.setSpeed(0.5f);
    EXPECT_EQ(Time::scale(), 0);
    pauses.resume();
    EXPECT_EQ(Time::scale(), 0.5f);
}

TEST_F(PauseStackTest, NoOrderOfScreensAndTimeStopsLeavesTheGameFrozen) {
    int screens = 0;
    bool timeStopped = false;
    for (int step = 0; step < 5000; ++step) {
        switch (Random::range(0, 4)) {
        case 0:
            pauses.pause();
            ++screens;
            break;
        case 1:
            timeStopped = !timeStopped;
            // Time is stopped through the stack, but released by either route at even odds.
            if (Random::value() < 0.5f || timeStopped)
                pauses.setSpeed(timeStopped ? 0 : 1);
            else
                Time::setScale(1);
            break;
        default:
            pauses.resume();
            // Resumes also come while no screen is open, so the count stops at 0.
            screens = std::max(screens - 1, 0);
        }
        ASSERT_TRUE(screens > 0 || timeStopped || Time::scale() == 1) << "at step " << step;
    }
}

} // namespace
} // namespace korvanth
