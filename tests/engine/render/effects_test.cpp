/*
 * Builds an effect from a line of text, lets the world run for fractions of a second and then
 * checks its state or reads pixels from a shot. At 100 pixels to a unit with the origin in the
 * middle, the world point (x, y) is pixel (100x + 100, 100y + 50).
 */
#include "render_fixture.h"

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/time/time.h"

namespace korvanth {
namespace {

using Effects = RenderFixture;

TEST_F(Effects, ABurstAppearsWhereItsObjectEndsUpAndLeavesTheGamesChanceAlone) {
    auto& sparks = build<ParticleSystem>("{name: Sparks, ParticleSystem: {playOnStart: false, burst: 5, duration: 0.1, "
                                         "lifetime: 0.5, speed: 0, size: 0.2}}");
    Random::seed(7);
    // The burst waits for the next frame, so the move and the colour set after this call still
    // count.
    sparks.play();
    sparks.object().moveTo({0.5f, 0});
    sparks.startColor = Color::green;
    run(0.3f);
    shoot();
    EXPECT_THAT(pixel(150, 50), LooksLike(Color::green));
    EXPECT_TRUE(sparks.isPlaying());
    run(0.3f);
    EXPECT_FALSE(sparks.isPlaying());
    EXPECT_EQ(Random::value(), RandomSequence(7).value());
}

TEST_F(Effects, ALoopEmitsAtItsRateUntilItIsStopped) {
    auto& dust =
        build<ParticleSystem>("{name: Dust, ParticleSystem: {loop: true, duration: 0.3, rate: 10, lifetime: 9}}");
    run(1.06f);
    EXPECT_EQ(dust.particleCount(), 10);
    dust.stop();
    run(1);
    EXPECT_FALSE(dust.isPlaying());
    EXPECT_EQ(dust.particleCount(), 10);
    dust.restart();
    EXPECT_EQ(dust.particleCount(), 0);
}

TEST_F(Effects, ATrailGrowsWhileTimeStandsStillAndFadesAfterwards) {
    auto& trail = build<TrailRenderer>("{name: Pen, TrailRenderer: {width: 0.2, endWidth: 0.2, endColor: '#ffffff'}}");
    Time::setScale(0);
    for (const float x : {-0.8f, 0.f, 0.8f}) {
        trail.object().moveTo({x, 0.2f});
        run(0.5f);
    }
    shoot();
    // Pixel (60, 70) is the point (-0.4, 0.2), between two stops of the pen.
    EXPECT_THAT(pixel(60, 70), LooksLike(Color::white));
    Time::setScale(1);
    run(0.5f);
    shoot();
    EXPECT_THAT(pixel(60, 70), LooksLike(Color::black));
}

} // namespace
} // namespace korvanth
