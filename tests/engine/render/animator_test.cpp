/*
 * Plays clips on a small object built from text and checks what they leave on its child, from the
 * first clip through an interruption and back.
 */
#include "engine/render/animator.h"
#include "support/world_test.h"

namespace korvanth {
namespace {

using AnimatorTest = WorldTest;

TEST_F(AnimatorTest, FlagsAndTriggersPickClipsAndLeavingOneRestoresItsSettings) {
    registry.add<Animator>();
    begin();
    Animator& animator = build<Animator>(R"(
        Animator:
          initial: stand
          clips:
            stand: {}
            run: {loop: true, tracks: [{target: Body, set: rotation, ease: Linear, keys: {0: 0, 1: 60}}]}
            hurt: {tracks: [{target: Body, set: active, keys: {0: false, 0.5: false}}]}
          transitions:
            - {from: stand, to: run, when: moving}
            - {to: hurt, trigger: Damaged}
            - {from: hurt, to: stand}
        children: [{name: Body}])");
    const Object& body = *animator.object().child("Body");

    animator.setFlag("moving", true);
    // 90 frames are 1.5 s, so the looping clip of one second is halfway through its second round,
    // at 30 of 60 degrees.
    runFrames(1 + 90);
    EXPECT_NEAR(body.localRotation(), 30, 0.1);

    animator.setTrigger("Damaged");
    runFrames();
    // The interrupted clip's rotation is back at 0 while the new clip already hides the body.
    EXPECT_EQ(std::pair(body.localRotation(), body.active()), std::pair(0.f, false));
    // Outlasts the half second of the hurt clip. It gives way to stand, and as the flag is still
    // set, run follows.
    run(0.6f);
    EXPECT_EQ(animator.currentClip(), "run");
    EXPECT_TRUE(body.active());
}

} // namespace
} // namespace korvanth
