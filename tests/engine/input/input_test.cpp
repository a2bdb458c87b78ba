/*
 * Feeds made-up events to the input state and reads back keys, axes, touches and the pointer. Each
 * batch given to frameWith() is posted first and taken in by the frame that follows, so a check
 * sees the state as that one frame left it. Keys and fingers stay down from one batch to the next,
 * which makes the order of batches within a test matter.
 */
#include "engine/input/input.h"

#include "support/world_test.h"

namespace korvanth {
namespace {

struct InputTest : WorldTest {
    InputTest() { begin(); }

    static void frameWith(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events)
            Input::post(event);
        runFrames();
    }
    /// Pressed, held and released, as three digits.
    static std::string stateOf(Key key) {
        return fmt::format("{:d}{:d}{:d}", Input::pressed(key), Input::held(key), Input::released(key));
    }
};

TEST_F(InputTest, AKeyIsPressedAndReleasedForOneFrameEachEvenWithinTheSameFrame) {
    frameWith({InputEvent::keyDown(Key::F), InputEvent::keyDown(Key::Q), InputEvent::keyUp(Key::Q)});
    EXPECT_EQ(stateOf(Key::F), "110");
    // A tap that begins and ends within one frame still counts as held in it, so code that asks
    // only for held keys does not miss it.
    EXPECT_EQ(stateOf(Key::Q), "111");
    frameWith({InputEvent::keyRepeat(Key::F)});
    EXPECT_EQ(stateOf(Key::F), "010");
    EXPECT_EQ(stateOf(Key::Q), "000");
    frameWith({InputEvent::keyUp(Key::F)});
    EXPECT_EQ(stateOf(Key::F), "001");
}

TEST_F(InputTest, LosingFocusLetsGoOfKeysAndFingers) {
    frameWith({InputEvent::keyDown(Key::A), InputEvent::keyDown(Key::Left), InputEvent::touchDown(3, {5, 5})});
    // Two keys pull the same way, yet the axis stays at -1 instead of adding up to -2.
    EXPECT_EQ(Input::axis(Axis::Horizontal), -1);
    frameWith({InputEvent::focusLost()});
    EXPECT_EQ(Input::axis(Axis::Horizontal), 0);
    // No touchUp was posted; the loss of focus itself must give the one frame of release.
    EXPECT_EQ(stateOf(Key::MouseLeft), "001");
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, OnlyTheFirstFingerStandsInForTheMouse) {
    frameWith({InputEvent::touchDown(7, {10, 20})});
    frameWith({InputEvent::touchDown(8, {90, 90}), InputEvent::touchUp(8, {95, 95})});
    EXPECT_EQ(stateOf(Key::MouseLeft), "010");
    EXPECT_EQ(Input::pointerPosition(), (Vec2{10, 20}));
    frameWith({InputEvent::touchUp(7, {12, 20})});
    EXPECT_EQ(stateOf(Key::MouseLeft), "001");
}

} // namespace
} // namespace korvanth
