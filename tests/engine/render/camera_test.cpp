/*
 * Checks how the camera maps points, how virtual cameras steer it and how shakes affect it. The
 * picture is 200 by 100 pixels and at first shows 2 by 1 units, so a unit is 100 pixels. Virtual
 * cameras act when frames run, so a test changes a shot and then lets time pass before it reads
 * the camera's position.
 */
#include "render_fixture.h"

#include "engine/render/camera.h"
#include "engine/render/impulse_source.h"
#include "engine/render/virtual_camera.h"
#include "engine/time/time.h"

namespace korvanth {
namespace {

using Cameras = RenderFixture;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << toText(arg);
    // The conversion to Vec2 drops any depth, so positions in space and points on screen can both
    // be matched.
    return distance(Vec2(arg), Vec2{float(x), float(y)}) < 0.01f;
}

TEST_F(Cameras, ConvertBetweenScreenAndWorldAndKeepTheirLeastWidth) {
    Camera& camera = *Camera::main();
    cameraObject->moveTo({10, 5});
    EXPECT_THAT(camera.screenToWorld({0, 100}), IsAt(9, 5.5));
    EXPECT_THAT(camera.worldToScreen({10.5f, 4.75f}), IsAt(150, 25));
    camera.minVisibleWidth = 4;
    // Four units across at a shape of 2 to 1 make two units high, which puts the upper right
    // corner 2 and 1 from the centre.
    EXPECT_THAT(camera.viewportToWorld({1, 1}), IsAt(12, 6));
}

TEST_F(Cameras, AHigherPriorityTakesOverAndHandsBackWhileTheGameIsPaused) {
    cameraObject->addComponent<VirtualCamera>();
    auto& bossShot =
        build<VirtualCamera>("{name: BossShot, VirtualCamera: {priority: 9, orthographicSize: 1, blendTime: 1}}");
    bossShot.follow = &build("{name: Boss, position: [8, 0]}");
    run(0.1f);
    cameraObject->setPosition({2, 0, -10});
    run(0.1f);
    EXPECT_THAT(cameraObject->position(), IsAt(2, 0));

    Time::setScale(0);
    // At 9 the shot lost to the camera's own one; at 11 it wins. Half of its blend of one second
    // then lies halfway between 2 and 8, although game time stands still.
    bossShot.priority += 2;
    run(0.5f);
    EXPECT_THAT(cameraObject->position(), IsAt(5, 0));
    run(0.6f);
    EXPECT_THAT(cameraObject->position(), IsAt(8, 0));
    EXPECT_EQ(Camera::main()->orthographicSize, 1);

    bossShot.object().destroy();
    run(1);
    // The exact comparison includes the depth: the camera's own shot has kept the place set
    // earlier, even while another one moved the camera.
    EXPECT_EQ(cameraObject->position(), (Vec3{2, 0, -10}));
}

TEST_F(Cameras, AFollowerStartsOnItsTargetThenTrailsItWithinItsConfines) {
    auto& shot =
        build<VirtualCamera>("{name: Shot, VirtualCamera: {orthographicSize: 1, confines: {min: -5, max: 5}}}");
    shot.follow = &build("{name: Hero, position: [2, 0]}");
    runFrames();
    EXPECT_THAT(cameraObject->position(), IsAt(2, 0));
    shot.follow->moveTo({4.5f, 0});
    runFrames();
    EXPECT_THAT(cameraObject->position().x, testing::AllOf(testing::Gt(2), testing::Lt(2.5)));
    run(1);
    // The view reaches 2 units to each side, so within confines that end at 5 the centre stops at
    // 3 and never gets to the hero at 4.5.
    EXPECT_THAT(cameraObject->position(), IsAt(3, 0));
}

TEST_F(Cameras, AnImpulseShakesThePictureAloneAndDiesAway) {
    const Camera& camera = *Camera::main();
    build<ImpulseSource>("{name: Source, ImpulseSource: {signal: {amplitude: 0.2}}}").generateImpulse();
    runFrames();
    EXPECT_THAT(camera.drawingTransform().origin, testing::Not(IsAt(100, 50)));
    // The conversion must ignore the shake, or pointing at things would jitter along with the
    // picture.
    EXPECT_THAT(camera.worldToScreen({}), IsAt(100, 50));
    run(0.3f);
    EXPECT_THAT(camera.drawingTransform().origin, IsAt(100, 50));
}

} // namespace
} // namespace korvanth
