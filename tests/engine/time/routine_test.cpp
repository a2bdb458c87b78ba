#include "engine/math/random.h"
#include "engine/scene/probe.h"
#include "engine/time/time.h"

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
    EXPECT_EQ(std::tuple(hasty, steady, real), std::tuple(31, 11, 11));
    Time::setScale(0);
    probe.setEnabled(false);
    runFrames(30);
    EXPECT_EQ(std::tuple(hasty, steady, real), std::tuple(31, 11, 21));
}

Routine hideOwnObject(Object* object, int* steps) {
    co_await nextFrame();
    object->setActive(false);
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
