/*
 * Plays the part of a player's hands by posting input events and then stepping the play, so that
 * events posted between two steps reach the game in the same frame. The larger gestures are built
 * from the small ones: `click` and `drag` from `pointerDown`, `pointerMove` and `pointerUp`, and
 * `rightClick` from a move and a `hold`. `findClickable` uses `obstacle` to pick an object that a
 * click would reach.
 */
#include "hands.h"

#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/system/application.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/selectable.h"
#include "lookup.h"
#include "play.h"

namespace korvanth::drive {
namespace {

constexpr int firstFinger = 0;
constexpr int secondFinger = 1;
// The frames over which a drag or a pinch moves, not counting those for down and up.
constexpr int gestureFrames = 12;

/// Why a click on the middle of the object would come to nothing; empty if it would arrive.
std::string obstacle(const Object& object) {
    if (!Pointer::isVisible(object))
        return "is hidden";
    const Vec2 center = Pointer::screenCenter(object);
    if (!Bounds{{}, Screen::extent()}.contains(center))
        return "is off the screen";
    const Object* top = Pointer::objectAt(center);
    // What is drawn on top and what takes the click can differ: over a button's label the first
    // may be the label and the second the button.
    const Object* listener = Pointer::clickTargetAt(center);
    const Selectable* control = listener ? listener->component<Selectable>() : nullptr;

    // The world is played through plain graphics, such as a surface that pans the camera, but not through controls.
    if (!object.component<Rect>())
        return control && !listener->isWithin(object) ? "is covered by " + listener->path() : "";
    if (top && !top->isWithin(object) && !object.isWithin(listener ? *listener : *top))
        return "is covered by " + top->path();
    // A control must take the click itself, so a listener inside or around it does not count. For
    // an object that is no control, the listener decides whether it is disabled, as with a label
    // on a disabled button.
    if (const Selectable* own = object.component<Selectable>()) {
        if (own->isInteractable() && listener != &object)
            return top ? "is covered by " + top->path() : "does not catch the pointer";
        control = own;
    }
    return control && !control->isInteractable() ? "is disabled" : "";
}

void postDown(Vec2 at) {
    if (Application::isMobile()) {
        Input::post(InputEvent::touchDown(firstFinger, at));
    } else {
        // The button event carries no position, so the mouse has to be moved there first.
        Input::post(InputEvent::mouseMove(at));
        Input::post(InputEvent::keyDown(Key::MouseLeft));
    }
}

void postUp(Vec2 at) {
    Input::post(Application::isMobile() ? InputEvent::touchUp(firstFinger, at) : InputEvent::keyUp(Key::MouseLeft));
}

} // namespace

void Hands::pointerDown(Vec2 at) {
    // Comes before the press, while the screen still is as the press found it.
    play_.noteLayout();
    postDown(at);
    play_.step();
}

void Hands::pointerMove(Vec2 to) {
    // Goes by whether a finger is down, not by the platform: with none down, this is a hover and
    // is sent as a mouse move, even on mobile.
    Input::post(Input::touches().empty() ? InputEvent::mouseMove(to) : InputEvent::touchMove(firstFinger, to));
    play_.step();
}

void Hands::pointerUp() {
    postUp(Input::pointerPosition());
    play_.step();
}

void Hands::click(Vec2 at) {
    pointerDown(at);
    pointerUp();
    // A scene that the click has asked for starts in this frame.
    play_.step();
}

void Hands::flick(Vec2 at) {
    play_.noteLayout();
    // Without a step between them, both events fall into one frame; the second step below serves a
    // scene that the tap has asked for.
    postDown(at);
    postUp(at);
    play_.step();
    play_.step();
}

void Hands::rightClick(Vec2 at) {
    pointerMove(at);
    hold({{Key::MouseRight}}, 0);
}

void Hands::drag(Vec2 from, Vec2 to) {
    pointerDown(from);
    // Starts at 1 because the press already happened at `from`, and ends exactly on `to`, as 12/12
    // is 1. A drag of 120 pixels moves 10 in each frame.
    for (int frame = 1; frame <= gestureFrames; ++frame)
        pointerMove(mix(from, to, static_cast<float>(frame) / gestureFrames));
    pointerUp();
}

void Hands::wheel(float notches) {
    Input::post(InputEvent::wheel(notches));
    play_.step();
}

void Hands::pinch(float factor) {
    const Vec2 middle = Screen::extent() / 2;
    // On a screen 1920 wide the fingers start at 768 and 1152, and a factor of 2 takes them to 576
    // and 1344. Above a factor of 5 they would leave the screen.
    const Vec2 reach{Screen::extent().x / 10, 0};
    const auto moveBoth = [&](InputEvent (*event)(int, Vec2), float spread) {
        Input::post(event(firstFinger, middle - reach * spread));
        Input::post(event(secondFinger, middle + reach * spread));
        play_.step();
    };
    moveBoth(InputEvent::touchDown, 1);
    for (int frame = 1; frame <= gestureFrames; ++frame)
        moveBoth(InputEvent::touchMove, mix(1.f, factor, static_cast<float>(frame) / gestureFrames));
    moveBoth(InputEvent::touchUp, factor);
}

void Hands::keysDown(std::span<const Key> keys) {
    for (const Key key : keys)
        Input::post(InputEvent::keyDown(key));
}

void Hands::keysUp(std::span<const Key> keys) {
    for (const Key key : keys)
        Input::post(InputEvent::keyUp(key));
}

void Hands::hold(std::span<const Key> keys, double seconds) {
    // Taken before the first step, so that the frame in which the keys go down counts towards the
    // time.
    const double end = play_.elapsed() + seconds;
    keysDown(keys);
    play_.step();
    play_.wait(end - play_.elapsed());
    keysUp(keys);
    play_.step();
}

void Hands::type(const std::string& text) {
    Input::post(InputEvent::typed(text));
    play_.step();
}

Object& findClickable(const std::string& path) {
    for (Object* candidate : findObjects(path))
        if (obstacle(*candidate).empty())
            return *candidate;
    // Throws by itself if nothing has that path. Otherwise no candidate was free, and the message
    // tells what stops the first one.
    const Object& first = findObject(path);
    throw Absent(first.path() + " " + obstacle(first));
}

} // namespace korvanth::drive
