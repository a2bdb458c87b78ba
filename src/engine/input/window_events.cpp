/*
 * Drains the SDL event queue once per call and posts what the player did to `Input`, while closing
 * and resizing go back to the caller as flags. Scancodes and buttons become Key values through a
 * table and a switch, and every pointer position passes through one map into screen pixels with y
 * up. The input method is switched before the queue is read, so a change in `Input::typing()`
 * takes effect at the next poll.
 */
#include "engine/input/window_events.h"

#include "engine/input/input.h"

#include <SDL.h>

namespace korvanth {
namespace {

/// A run of scancodes that stands for a run of keys.
struct KeyRun {
    SDL_Scancode first;
    Key key;
    int count = 1;
};

// A run works only where SDL and Key count in the same order. SDL places the 0 key after 9 while
// Key has Digit0 before Digit1, so 0 needs an entry of its own.
constexpr KeyRun keyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_1, Key::Digit1, 9},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
};

// The distance from the start of the run carries over to the key: SDL_SCANCODE_C lies 2 after
// SDL_SCANCODE_A, so it gives Key::A + 2, which is Key::C. A scancode outside the runs gives
// Key::None, and `postKey` posts that too.
Key keyOf(SDL_Scancode code) {
    for (const KeyRun& run : keyRuns)
        if (code >= run.first && code < run.first + run.count)
            return static_cast<Key>(static_cast<int>(run.key) + (code - run.first));
    return Key::None;
}

Key keyOfButton(int button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return Key::MouseLeft;
    case SDL_BUTTON_RIGHT:
        return Key::MouseRight;
    case SDL_BUTTON_MIDDLE:
        return Key::MouseMiddle;
    default:
        return Key::None;
    }
}

/// Carries the window system's points, which have y down, into screen pixels.
struct PointMap {
    Vec2i windowSize;
    Vec2i pixelSize;

    // Takes fractions of the window measured from its top left corner. At a height of 1200 pixels,
    // a y of 0.25 becomes 900.
    Vec2 fromFraction(float x, float y) const {
        return {x * static_cast<float>(pixelSize.x), (1 - y) * static_cast<float>(pixelSize.y)};
    }
    // Going through fractions covers dense displays: in a window of 800 by 600 units with 1600 by
    // 1200 pixels, the point (200, 150) becomes (400, 900). The lower limit of 1 avoids a division
    // by zero when the window has no size.
    Vec2 fromWindow(int x, int y) const {
        return fromFraction(static_cast<float>(x) / static_cast<float>(SDL_max(windowSize.x, 1)),
                            static_cast<float>(y) / static_cast<float>(SDL_max(windowSize.y, 1)));
    }
};

void postKey(const SDL_KeyboardEvent& event) {
    const Key key = keyOf(event.keysym.scancode);
    // SDL reports a repeat as another key down with `repeat` set, so the flag matters only for
    // presses.
    if (event.state == SDL_RELEASED)
        Input::post(InputEvent::keyUp(key));
    else
        Input::post(event.repeat ? InputEvent::keyRepeat(key) : InputEvent::keyDown(key));
}

// The window system repeats a finger as a mouse; `Input` does that itself, so the repeats are dropped.
void postMouse(const SDL_Event& event, const PointMap& map) {
    if (event.type == SDL_MOUSEWHEEL) {
        Input::post(InputEvent::wheel(event.wheel.preciseY));
    } else if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            Input::post(InputEvent::mouseMove(map.fromWindow(event.motion.x, event.motion.y)));
    } else if (event.button.which != SDL_TOUCH_MOUSEID) {
        const Key key = keyOfButton(event.button.button);
        // A key event carries no position, so the move has to come first; otherwise the click
        // would land where the mouse was last reported.
        Input::post(InputEvent::mouseMove(map.fromWindow(event.button.x, event.button.y)));
        Input::post(event.button.state == SDL_PRESSED ? InputEvent::keyDown(key) : InputEvent::keyUp(key));
    }
}

void postTouch(const SDL_TouchFingerEvent& event, const PointMap& map) {
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // The three factories share one signature, so the choice is a plain function pointer. What is
    // neither down nor up here is a motion.
    const auto make = event.type == SDL_FINGERDOWN ? InputEvent::touchDown
                      : event.type == SDL_FINGERUP ? InputEvent::touchUp
                                                   : InputEvent::touchMove;
    // SDL gives finger positions as fractions already, so the window size plays no part. The
    // finger's id has 64 bits; the mask keeps the low 31, which fit an `int` and are never
    // negative.
    Input::post(make(static_cast<int>(event.fingerId & SDL_MAX_SINT32), map.fromFraction(event.x, event.y)));
}

/// An input method would swallow W, A, S and D, so it is on only while a text field asks for it.
void offerInputMethod(bool wanted) {
    // This runs at every poll, so SDL is called only when the wanted state differs from the
    // present one.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace

WindowEvents pollWindowEvents(Vec2i windowSize, Vec2i pixelSize) {
    offerInputMethod(Input::typing());
    const PointMap map{windowSize, pixelSize};
    WindowEvents window;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT:
            window.quit = true;
            break;
        case SDL_WINDOWEVENT:
            // Gathered with |= because several window events can arrive in one poll, and a later
            // one of another kind must not erase the resize.
            window.resized |= event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                Input::post(InputEvent::focusLost());
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            postKey(event.key);
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            postMouse(event, map);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            postTouch(event.tfinger, map);
            break;
        case SDL_TEXTINPUT:
            // The text is copied into a string here, before the next turn of the loop overwrites
            // `event`.
            Input::post(InputEvent::typed(event.text.text));
            break;
        case SDL_TEXTEDITING:
            Input::post(InputEvent::composing(event.edit.text));
            break;
        default:
            break;
        }
    }
    return window;
}

} // namespace korvanth
