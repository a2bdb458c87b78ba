/*
 * Sends touch, mouse, wheel and key events to controls on a canvas and checks how they react and
 * what the game's own Input gets to see. A test describes its controls with show(), finds them by
 * path and aims events at their centres. The expected positions fit a screen of 1280 by 720 pixels
 * with y pointing up, whose centre is (640, 360).
 */
#include "widget_test.h"

#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/joystick.h"
#include "engine/widgets/pan_zoom.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"

namespace korvanth {
namespace {

struct ControlsTest : WidgetTest {
    /// Notes a button's presses as "(", its releases as ")" and its clicks as "!".
    Button& watch(std::string_view path) {
        Button& button = get<Button>(path);
        button.onPress.add(button, [this] { heard += '('; });
        button.onRelease.add(button, [this] { heard += ')'; });
        button.onClick.add(button, [this] { heard += '!'; });
        return button;
    }
    std::string takeHeard() { return std::exchange(heard, {}); }

    std::string heard;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenLetGoOnItAndEveryPressGetsItsRelease) {
    show("- {name: Go, from: ui/button}");
    Button& button = watch("Go");
    const Vec2 center = centerOf("Go");

    send({InputEvent::touchDown(0, center), InputEvent::touchUp(0, center)});
    EXPECT_EQ(takeHeard(), "()!");
    // Let go in the corner, off the button: released, but not clicked.
    drag(center, {0, 0});
    EXPECT_EQ(takeHeard(), "()");
    send({InputEvent::mouseMove(center), InputEvent::keyDown(Key::MouseRight), InputEvent::keyUp(Key::MouseRight)});
    EXPECT_EQ(takeHeard(), "");
    EXPECT_EQ(button.look(), Selectable::Look::Hovered);

    pressAt(center);
    // Losing the focus, like being deactivated below, brings the missing release at once but no
    // click. The real release later adds nothing.
    send({InputEvent::focusLost()});
    EXPECT_EQ(takeHeard(), "()");
    pressAt(center);
    button.object().setActive(false);
    EXPECT_EQ(takeHeard(), "()");
    releaseAt(center);
    EXPECT_EQ(takeHeard(), "");
}

TEST_F(ControlsTest, APressOnAButtonIsHiddenFromTheGameUntilItIsLifted) {
    show("- {name: Go, from: ui/button}");
    Button& button = get<Button>("Go");
    button.onClick.add(button, [&button] { button.object().setActive(false); });
    const Vec2 center = centerOf("Go");
    const auto seen = [] {
        return std::tuple(Input::pressed(Key::MouseLeft), Input::held(Key::MouseLeft), Input::released(Key::MouseLeft));
    };

    // The button hides itself at once, and the game must still not take the tap for one of its own.
    send({InputEvent::touchDown(0, center), InputEvent::touchUp(0, center)});
    EXPECT_EQ(seen(), std::tuple(false, false, false));
    button.object().setActive(true);
    pressAt(center);
    EXPECT_EQ(seen(), std::tuple(false, false, false));
    releaseAt(center);
    EXPECT_EQ(seen(), std::tuple(false, false, false));

    // Away from the button. Both events arrive in one send, so the press, the hold and the release
    // show together.
    send({InputEvent::touchDown(0, {900, 100}), InputEvent::touchUp(0, {900, 100})});
    EXPECT_EQ(seen(), std::tuple(true, true, true));
    pressAt({900, 100});
    EXPECT_EQ(seen(), std::tuple(true, true, false));
    releaseAt({900, 100});
    EXPECT_EQ(seen(), std::tuple(false, false, true));
}

TEST_F(ControlsTest, LockedCoveredAndMaskedButtonsDoNotClick) {
    // In turn: locked, disabled, without size, in a locked group, in a group that ignores
    // pointers, outside its mask, under a cover, and under a cover that comes first but sorts
    // higher.
    const char* const cases[] = {
        "- {name: Go, from: ui/button, Button: {interactable: false}}",
        "- {name: Go, from: ui/button, Button: {enabled: false}}",
        "- {name: Go, from: ui/button, scale: 0}",
        "- {name: Group, CanvasGroup: {interactable: false}, children: [{name: Go, from: ui/button}]}",
        "- {name: Group, CanvasGroup: {blocksRaycasts: false}, children: [{name: Go, from: ui/button}]}",
        "- {name: Window, Mask: {}, children: [{name: Go, from: ui/button, Rect: {position: [0, 200]}}]}",
        "- {name: Go, from: ui/button}\n- {name: Cover, from: ui/modal}",
        "- {name: Cover, from: ui/modal, Canvas: {overrideSorting: true, sortingOrder: 1}}\n"
        "- {name: Go, from: ui/button}",
    };
    for (const char* children : cases) {
        begin();
        show(children);
        watch("Go");
        click("Go");
        EXPECT_EQ(takeHeard(), "") << children;
        EXPECT_THAT(Pointer::clickableButtons(), testing::IsEmpty()) << children;
    }
}

TEST_F(ControlsTest, AButtonOnAWorldCanvasIsHitThroughTheCameraAndMayDestroyItself) {
    build("{name: Camera, position: [1, 0], Camera: {orthographicSize: 1.8}}");
    canvas = &build("{from: ui/world_canvas, position: [2, 1], children: [{name: Go, from: ui/button}]}");
    Button& button = watch("Go");
    button.onClick.add(button, [this] { canvas->destroy(); });
    EXPECT_THAT(Pointer::clickableButtons(), testing::ElementsAre(&button));
    // The camera shows 2 * 1.8 = 3.6 units over 720 pixels, 200 to the unit. The canvas lies one
    // unit right of and above the camera: (640 + 200, 360 + 200).
    drag({840, 560}, {840, 560});
    runFrames();
    EXPECT_EQ(takeHeard(), "()!");
    EXPECT_FALSE(Pointer::isOverInterface());
}

TEST_F(ControlsTest, AListScrollsWithinItsEdgesAndDraggingItClicksNothing) {
    show(R"(
- name: List
  from: ui/scroll_view
  children:
    - name: Viewport/Content
      children:
        - {name: First, from: ui/button, Rect: {size: [200, 300]}}
        - {name: Last, from: ui/button}
)");
    watch("First");
    const Vec2 start = centerOf("First");
    EXPECT_FALSE(Pointer::isVisible(get("Last").object()));
    // Three pixels are still a click. The next move goes far enough to become a drag, and the list
    // follows its 30 pixels upwards but not its 20 sideways.
    drag(start, start + Vec2{0, 3});
    EXPECT_EQ(takeHeard(), "()!");
    drag(start, start + Vec2{20, 30});
    EXPECT_EQ(takeHeard(), "()");
    EXPECT_THAT(centerOf("First") - start, IsAt(0, 30));
    // Far more than the list has left, so it stops with the lower edges aligned.
    send({InputEvent::wheel(-50)});
    EXPECT_FLOAT_EQ(get("Content").worldBounds().min.y, get("Viewport").worldBounds().min.y);
    EXPECT_TRUE(Pointer::isVisible(get("Last").object()));
}

TEST_F(ControlsTest, OneFingerSteersWhileAnotherClicksAndAReleasedStickStaysReleased) {
    show("- {name: Stick, from: ui/joystick}\n- {name: Go, from: ui/button}");
    watch("Go");
    Joystick& stick = get<Joystick>("Stick");
    send({InputEvent::touchDown(0, {200, 200}), InputEvent::touchMove(0, {240, 200})});
    // 40 pixels give half an offset, so the full one is reached at 80.
    EXPECT_THAT(stick.offset(), IsAt(0.5, 0));
    send({InputEvent::touchDown(1, centerOf("Go")), InputEvent::touchUp(1, centerOf("Go")),
          InputEvent::touchDown(2, {900, 100}), InputEvent::touchUp(2, {900, 100}),
          InputEvent::touchMove(0, {500, 600})});
    EXPECT_EQ(takeHeard(), "()!");
    // The finger is (300, 400) from its start, a distance of 500; the offset is cut to length 1,
    // which leaves (0.6, 0.8). The taps of the other two fingers do not disturb it.
    EXPECT_THAT(stick.offset(), IsAt(0.6, 0.8));
    stick.release();
    // The finger is still down, but after release() its moves no longer count.
    send({InputEvent::touchMove(0, {100, 100})});
    EXPECT_THAT(stick.offset(), IsAt(0, 0));
}

TEST_F(ControlsTest, ABoardIsDraggedUpToItsLimitsAndPinched) {
    show(R"(
- name: Board
  PanZoom: {topLeftLimit: First, bottomRightLimit: Last}
  children:
    - {name: First, Rect: {position: [-700, 100]}}
    - {name: Last, Rect: {position: [700, -100]}}
)");
    drag({100, 100}, {700, 700});
    // First started at (-60, 460) and was dragged by 600 each way; it stops 50 from the left edge
    // and 50 below the top at 720.
    EXPECT_THAT(centerOf("First"), IsAt(50, 670));

    send({InputEvent::touchDown(0, {500, 300}), InputEvent::touchDown(1, {600, 300}),
          InputEvent::touchMove(1, {620, 300})});
    // The scale follows the distance between the fingers as it was after the first move: 180 / 120
    // = 1.5, not 180 / 100.
    send({InputEvent::touchMove(1, {680, 300})});
    EXPECT_FLOAT_EQ(get("Board").object().localScale().x, 1.5f);
    send({InputEvent::touchUp(1, {680, 300})});
    EXPECT_FALSE(get<PanZoom>("Board").isPinching());
}

TEST_F(ControlsTest, TogglesOfAGroupExcludeEachOtherAndASliderSnapsAndClamps) {
    show(R"(
- {name: Easy, from: ui/toggle, Rect: {position: [0, 100]}, Toggle: {group: .., isOn: true}}
- {name: Hard, from: ui/toggle, Rect: {position: [0, 200]}, Toggle: {group: ..}}
- {name: Count, from: ui/slider, Slider: {minValue: 2, maxValue: 6, wholeNumbers: true}}
)");
    click("Hard");
    // The second click must not switch off the toggle that is on in the group.
    click("Hard");
    EXPECT_TRUE(get<Toggle>("Hard").isOn());
    EXPECT_FALSE(get("Easy/Checkmark").object().active());

    // Ten pixels right of the middle lies a little over 4, which snaps to 4 and puts the handle in
    // the centre.
    pressAt(centerOf("Count") + Vec2{10, 0});
    EXPECT_EQ(get<Slider>("Count").value(), 4);
    EXPECT_THAT(centerOf("Handle"), IsAt(640, 360));
    releaseAt({1279, 0});
    EXPECT_EQ(get<Slider>("Count").value(), 6);
}

TEST_F(ControlsTest, ASwitchShowsWhatItSwitchesAndFollowsItWhenSomethingElseTurnsIt) {
    show("- {name: Lamp}\n- {name: Switch, from: ui/toggle, Toggle: {isOn: true, switches: ../Lamp}}");
    Object& lamp = *canvas->descendant("Lamp");
    const Toggle& toggle = get<Toggle>("Switch");
    click("Switch");
    EXPECT_FALSE(lamp.active());
    // Turned on without the toggle, which has caught up once frames have run. The next click
    // therefore switches the lamp off again.
    lamp.setActive(true);
    runFrames();
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(get("Switch/Checkmark").object().active());
    click("Switch");
    EXPECT_FALSE(lamp.active());
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersAndKeepsItsKeysFromTheGame) {
    show("- {name: Name, from: ui/input_field}\n- {name: Note, from: ui/input_field, Rect: {position: [0, 100]}}\n"
         "- {name: Go, from: ui/button, Rect: {position: [0, -100]}}");
    // A press on a button is kept from the game, but not from the field that it takes the keyboard from.
    click("Note");
    click("Go");
    EXPECT_FALSE(get<InputField>("Note").isFocused());
    click("Note");
    click("Name");
    // Return comes while text is being composed and does not end the editing. Left then moves
    // before 吗, Backspace removes 好 and p takes its place.
    send({InputEvent::composing("nihao"), InputEvent::keyDown(Key::Return), InputEvent::typed("你好吗"),
          InputEvent::keyDown(Key::Left), InputEvent::keyDown(Key::Backspace), InputEvent::keyDown(Key::P),
          InputEvent::typed("p")});
    EXPECT_EQ(get<InputField>("Name").text(), "你p吗");
    EXPECT_FALSE(Input::pressed(Key::P));

    // A tap on the empty corner takes the keyboard from the field, so Q goes to the game.
    drag({5, 5}, {5, 5});
    send({InputEvent::keyDown(Key::Q), InputEvent::typed("q")});
    EXPECT_TRUE(Input::pressed(Key::Q));
    EXPECT_EQ(get<InputField>("Name").text(), "你p吗");
    EXPECT_EQ(get<InputField>("Note").text(), "");
}

} // namespace
} // namespace korvanth
