/*
 * Moves bodies through small scenes and checks where they come to rest. A test places colliders,
 * launches some of them, runs fixed steps and compares positions with sums done by hand. A step is
 * 0.02 s unless a test sets another, so 50 steps at speed 2 cover 2 units when nothing is in the
 * way.
 */
#include "physics_fixture.h"

#include "engine/physics/tilemap_collider.h"
#include "engine/render/tilemap.h"

namespace korvanth {
namespace {

using Bodies = PhysicsFixture;

// Tolerance for a body at rest against a surface, which may stand about a hundredth of a unit off
// the exact contact.
constexpr float slop = 0.011f;

TEST_F(Bodies, StopAtSolidsButPassTriggersAndIgnoredLayers) {
    box("Mist", {1, 0}, {0.2f, 9}).setIsTrigger(true);
    box("Wall", {2, 0}, {1, 9}, "Blocking");
    auto& walker = add<CapsuleCollider>("Walker", {0, 1}, "Player");
    walker.setSize({0.2f, 0.4f});
    BoxCollider& flyer = box("Flyer", {0, -1}, {0.2f, 0.2f}, "Flyer");
    launch(walker, {2, 0});
    launch(flyer, {2, 0});
    steps(100);
    // The wall's near face is at 2 - 0.5 = 1.5 and the walker is 0.1 from centre to side, so it
    // stops at 1.4. The flyer covers the full 100 * 0.02 * 2 = 4.
    EXPECT_NEAR(walker.object().position().x, 1.4f, slop);
    EXPECT_NEAR(flyer.object().position().x, 4, 0.05f);
}

TEST_F(Bodies, AColliderScaledToNothingIsAbsentUntilItGrows) {
    BoxCollider& wall = box("Wall", {1, 0});
    BoxCollider& mover = box("Mover", {}, {0.2f, 0.2f});
    Rigidbody& body = launch(mover, {2, 0});
    // Each scale gets 25 steps, or 1 unit of travel, so the mover crosses the wall's place at x =
    // 1 while the wall is either tiny or exactly zero.
    for (const float scale : {1e-4f, 0.f}) {
        wall.object().setLocalScale({scale, 1, 1});
        steps(25);
    }
    EXPECT_THAT(Physics::overlapPoint({1, 0}), testing::IsEmpty());
    EXPECT_GT(mover.object().position().x, 1.9f);

    wall.object().setLocalScale({1, 1, 1});
    body.velocity = {-2, 0};
    steps(50);
    // The wall is back with its right face at 1.5, and the mover now comes from the right, so it
    // rests at 1.5 + 0.1.
    EXPECT_NEAR(mover.object().position().x, 1.6f, slop);
}

TEST_F(Bodies, AnAbsurdlyLargeOrDistantColliderIsAbsent) {
    box("Wall", {1, 0});
    BoxCollider& mover = box("Mover", {}, {0.2f, 0.2f});
    launch(mover, {2, 0});
    mover.setOffset({-2e9f, 0});
    steps(25);
    // The offset is taken back and the height made absurd with no step between. By now the mover
    // stands at x = 1, inside the wall, so a step with an ordinary shape here would make them
    // collide.
    mover.setOffset({});
    mover.setSize({0.2f, 1e38f});
    steps(25);
    EXPECT_GT(mover.object().position().x, 1.9f);
}

TEST_F(Bodies, FollowTeleportsAndMirroring) {
    box("Wall", {12, 0});
    BoxCollider& mover = box("Mover", {}, {0.2f, 0.2f});
    mover.setOffset({0.3f, 0});
    launch(mover, {2, 0});
    steps(2);
    mover.object().setPosition({11, 0, 7});
    mover.object().setLocalScale({-1, 1, 1});
    steps(50);
    // Mirroring turns the offset of 0.3 into -0.3, which puts the box's right side at x - 0.2. It
    // meets the wall's face at 11.5 when x is 11.7; without mirroring the stop would be at 11.1.
    EXPECT_NEAR(mover.object().position().x, 11.7f, slop);
    EXPECT_EQ(mover.object().position().z, 7);
}

TEST_F(Bodies, AreDrawnMovingEvenlyWhateverTheFixedStep) {
    Object& mover = launch(box("Mover", {}), {3, 0}).object();
    const auto drawnAfterFrame = [&] {
        runFrames();
        return mover.position().x + mover.drawOffset().x;
    };
    // One step is longer than a frame of 1/60 s and one is shorter, so some frames run no step and
    // others run several. The position alone would advance by 0 or 0.12 at the longer step; with
    // the draw offset each frame must show 3 / 60 = 0.05.
    for (const float step : {0.04f, 0.004f}) {
        Time::setFixedStep(step);
        steps(20);
        float last = drawnAfterFrame();
        for (int frame = 0; frame < 20; ++frame) {
            const float drawn = drawnAfterFrame();
            EXPECT_NEAR(drawn - std::exchange(last, drawn), 0.05f, 1e-3f);
        }
    }
}

TEST_F(Bodies, SlideOverTheSeamsOfATileMapAndCannotRushThroughIt) {
    Object& ground = Object::create("Ground");
    auto& map = ground.addComponent<Tilemap>();
    map.cellSize = {0.25f, 0.25f};
    const Sprite tile = Sprite::load("tiles/wall");
    for (int x = 0; x < 12; ++x) // A flat top on columns of uneven depth, which cannot merge into one box.
        for (int y = -1 - x % 2; y < 0; ++y)
            map.setTile({x, y}, tile);
    ground.addComponent<TilemapCollider>();

    BoxCollider& runner = box("Runner", {0.2f, 0.5f}, {0.2f, 0.2f});
    // At 40 units a second one step covers 0.8, more than the 0.25 or 0.5 of ground below, so
    // testing only the end of each step would let the runner through.
    Rigidbody& body = launch(runner, {0, -40});
    body.gravityScale = 1;
    steps(10);
    body.velocity.x = 1;
    steps(100);
    // Two seconds at speed 1 from x = 0.2; catching on any seam between tiles would leave it short
    // of 2.2.
    EXPECT_NEAR(runner.object().position().x, 2.2f, 0.03f);
    EXPECT_NEAR(runner.object().position().y, 0.1f, slop);

    // The point lies in cell {1, -2}, the deeper tile of an odd column. Clearing that tile must
    // also take it out of the collider.
    EXPECT_EQ(Physics::overlapPoint({0.3f, -0.3f}).size(), 1u);
    map.setTile({1, -2}, {});
    steps(1);
    EXPECT_EQ(Physics::overlapPoint({0.3f, -0.3f}).size(), 0u);
}

} // namespace
} // namespace korvanth
