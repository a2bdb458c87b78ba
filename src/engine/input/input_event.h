// One thing that the player did. The window and the driver both speak to the game in these, and in nothing else.
#pragma once

#include "engine/input/key.h"
#include "engine/math/vector.h"

#include <string>
#include <utility>

namespace korvanth {

struct InputEvent {
    enum class Type {
        KeyDown, ///< Also a mouse button, which goes down where the mouse last moved to.
        KeyUp,
        KeyRepeat, ///< A held key repeating; only text editing listens to it.
        MouseMove,
        Wheel,
        TouchDown,
        TouchMove,
        TouchUp,
        Text,        ///< Finished text, in UTF-8.
        Composition, ///< What an input method shows while the player still chooses characters.
        FocusLost,   ///< Lets go of every key, button and finger without clicking anything.
    };

    Type type;
    Key key = Key::None;
    Vec2 position; ///< Screen pixels, y up.
    int finger = 0;
    float notches = 0; ///< Positive away from the player.
    std::string text;

    static InputEvent keyDown(Key key) { return {.type = Type::KeyDown, .key = key}; }
    static InputEvent keyUp(Key key) { return {.type = Type::KeyUp, .key = key}; }
    static InputEvent keyRepeat(Key key) { return {.type = Type::KeyRepeat, .key = key}; }
    static InputEvent mouseMove(Vec2 to) { return {.type = Type::MouseMove, .position = to}; }
    static InputEvent wheel(float notches) { return {.type = Type::Wheel, .notches = notches}; }
    static InputEvent touchDown(int finger, Vec2 at) { return {Type::TouchDown, Key::None, at, finger}; }
    static InputEvent touchMove(int finger, Vec2 to) { return {Type::TouchMove, Key::None, to, finger}; }
    static InputEvent touchUp(int finger, Vec2 at) { return {Type::TouchUp, Key::None, at, finger}; }
    static InputEvent typed(std::string text) { return {.type = Type::Text, .text = std::move(text)}; }
    static InputEvent composing(std::string text) { return {.type = Type::Composition, .text = std::move(text)}; }
    static InputEvent focusLost() { return {.type = Type::FocusLost}; }
};

} // namespace korvanth
