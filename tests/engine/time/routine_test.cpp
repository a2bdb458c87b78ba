/*
 * Checks when routines started on a Probe wake, in which order, and what ends them. Small
 * coroutines count or record their wakings through pointers to locals of the test. The expected
 * counts fit frames of a sixtieth of a second, so that 0.05 seconds last three frames. As
 * startRoutine() runs a routine up to its first wait at once, counts begin at one.
 */
#include "engine/math/random.h"
#include "engine/scene/probe.h"
#include "engine/time/time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace korvanth {
namespace {

using RoutineTest = ProbeTest;

Routine count(int* counter, Wait wait) {
    for (;;) {
        ++*counter;
        co_await wait;
    }
}

TEST_F(RoutineTest, RunsAtOnceThenOnceAFrameAtMostAndOnlyRealWaitsPassAPause) {
    Probe& probe = build<Probe>("{Probe: {}}");
    int hasty = 0, steady = 0, real = 0;
    probe.startRoutine(count(&hasty, seconds(0.001f)));
    probe.startRoutine(count(&steady, seconds(0.05f)));
    probe.startRoutine(count(&real, realSeconds(0.05f)));
    runFrames(30);
    // 30 frames wake hasty once each and the others every third: 1 + 30 and 1 + 10.
    EXPECT_EQ(std::tuple(hasty, steady, real), std::tuple(31, 11, 11));
    Time::setScale(0);
    // A disabled component keeps its routines: even so, real goes on to 21.
    probe.setEnabled(false);
    runFrames(30);
    EXPECT_EQ(std::tuple(hasty, steady, real), std::tuple(31, 11, 21));
}

Routine noteWaking(std::vector<int>* woken, int who, float first) {
    co_await seconds(first);
    woken->push_back(who);
    co_await seconds(10);
}

TEST_F(RoutineTest, RoutinesWakeInTheOrderOfTheirTimesAndThoseOfOneTimeInTheOrderInWhichTheySlept) {
    // More waits than a frame keeps batches open for, and each of them twice.
    constexpr int crowd = 160;
    // 37 and 80 share no divisor, so 80 different times arise, each for two routines: 1 and 81
    // both get 37 and wait 0.005 + 0.3 * 37 / 160, about 0.074 seconds.
    const auto firstWait = [](int who) { return 0.005f + 0.3f * float(who * 37 % (crowd / 2)) / crowd; };
    Probe& probe = build<Probe>("{Probe: {}}");
    std::vector<int> woken;
    for (int who = 0; who < crowd; ++who)
        probe.startRoutine(noteWaking(&woken, who, firstWait(who)));
    run(0.5f);

    std::vector<int> expected(crowd);
    std::iota(expected.begin(), expected.end(), 0);
    // The sort is stable, so routines with equal times stay in starting order.
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) { return firstWait(a) < firstWait(b); });
    EXPECT_EQ(woken, expected);
}

TEST_F(RoutineTest, AStoppedSleeperLeavesTheOthersOfItsBatchAsleepAndAWaitThatIsNoNumberHoldsUpNone) {
    Probe& probe = build<Probe>("{Probe: {}}");
    std::array<int, 5> counts{};
    std::vector<RoutineHandle> batch;
    for (int i = 0; i < 3; ++i)
        batch.push_back(probe.startRoutine(count(&counts[i], seconds(0.05f))));
    const RoutineHandle never = probe.startRoutine(count(&counts[3], seconds(std::nanf(""))));
    runFrames(1);
    batch[1].stop();
    // The newcomer must not take the stopped one's place in the batch while it sleeps.
    probe.startRoutine(count(&counts[4], seconds(0.02f)));
    runFrames(29);
    // The newcomer starts after one frame, and its 0.02 seconds round up to two frames: the other
    // 29 give it 14 wakings after its first run.
    EXPECT_EQ(counts, (std::array{11, 1, 11, 1, 15}));
    EXPECT_TRUE(never.isRunning());
}

Routine hideOwnObject(Object* object, int* steps) {
    co_await nextFrame();
    object->setActive(false);
    // Being active again does not bring the routine back: it runs on to its next co_await and
    // stops there, so steps stays 1.
    object->setActive(true);
    ++*steps;
    co_await nextFrame();
    ++*steps;
}

Routine nested(Object* object, int* steps) {
    co_await hideOwnObject(object, steps);
    ++*steps;
}

TEST_F(RoutineTest, StopsWithItsObjectEvenFromInsideItself) {
    Probe& probe = build<Probe>("{Probe: {}}");
    int steps = 0, bystander = 0;
    const RoutineHandle handle = probe.startRoutine(nested(&probe.object(), &steps));
    probe.startRoutine(count(&bystander, nextFrame()));
    runFrames(5);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(bystander, 1);
    EXPECT_FALSE(handle.isRunning());
}

Routine failLater() {
    co_await seconds(0.1f);
    throw std::runtime_error("broken");
}

Routine awaitFailure(int* steps) {
    // The exception comes out of this co_await, so the step after it is not reached.
    co_await failLater();
    ++*steps;
}

TEST_F(RoutineTest, AFailureEndsThatRoutineAlone) {
    Probe& probe = build<Probe>("{Probe: {}}");
    int steps = 0, bystander = 0;
    probe.startRoutine(awaitFailure(&steps));
    probe.startRoutine(count(&bystander, seconds(0.1f)));
    run(1);
    EXPECT_THAT(takeErrors(), testing::ElementsAre("broken"));
    EXPECT_EQ(std::pair(steps, bystander), std::pair(0, 11));
}

Routine drawForever(std::vector<int>* draws, int who) {
    for (;;) {
        draws->push_back(who);
        co_await seconds(Random::range(0.01f, 0.2f));
    }
}

TEST_F(RoutineTest, TheSameSeedGivesTheSameRun) {
    const auto play = [this](std::uint64_t seed) {
        options.seed = seed;
        // Replaces the world of the previous call, whose routines point to a draws that no longer
        // exists. No frame may run before this.
        begin();
        std::vector<int> draws;
        for (int who = 0; who < 40; ++who)
            build<Probe>("{Probe: {}}").startRoutine(drawForever(&draws, who));
        run(2);
        return draws;
    };
    const std::vector<int> first = play(5);
    EXPECT_NE(first, play(6));
    EXPECT_EQ(first, play(5));
}

} // namespace
} // namespace korvanth
