/*
 * Checks tweens by running the world for set times: delay and start value, the end of an owner,
 * pauses and overlapping scale punches.
 */
#include "engine/scene/probe.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"

namespace korvanth {
namespace {

using TweenTest = ProbeTest;

TEST_F(TweenTest, BeginsFromTheValueAfterItsDelayAndCompletesOnce) {
    Object& object = Object::create("A");
    int completions = 0;
    Tweens::move(object, {4, 0, 0}, 1).after(1).with(Ease::Linear).onComplete([&] { ++completions; });
    run(0.5f);
    // Set during the delay, so the tween starts from 2; at 1.5 seconds it is half way to 4, at 3.
    object.setPosition({2, 0, 0});
    run(1);
    EXPECT_NEAR(object.position().x, 3, 1e-3);
    run(2);
    EXPECT_EQ(object.position().x, 4);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsWithItsOwnerAndStandsStillInAPause) {
    Object& doomed = Object::create("A");
    Object& kept = Object::create("B");
    Tweens::delayedCall(doomed, 0.5f, [] { FAIL() << "its owner is gone"; }).inRealTime();
    const Tween paused = Tweens::scale(kept, {}, 0.5f);
    const Tween real = Tweens::move(kept, {1, 1, 0}, 0.5f).inRealTime();
    // Destroyed before the half second is up; a call that still came would fail the test.
    doomed.destroy();
    Time::setScale(0);
    run(1);
    EXPECT_TRUE(paused.isRunning());
    EXPECT_FALSE(real.isRunning());
}

TEST_F(TweenTest, OverlappingPunchesAndATurnInBetweenLeaveNoDrift) {
    Object& object = Object::create("A");
    for (int i = 0; i < 5; ++i) {
        Tweens::punchScale(object, {0.5f, 0.5f, 0}, 0.5f);
        run(0.1f);
        EXPECT_GT(object.localScale().x, 1);
    }
    // Turned while punches still run: putting back a scale noted at their start would lose the -1.
    object.setLocalScale({-1, 1, 1});
    run(1);
    EXPECT_EQ(object.localScale(), (Vec3{-1, 1, 1}));
}

} // namespace
} // namespace korvanth
