// Questions about what the player sees and can reach in the interface. None of them needs anything to be drawn.
#pragma once

#include "engine/math/vector.h"

#include <vector>

namespace korvanth {

class Button;
class Object;

class Pointer {
public:
    /// Whether the mouse or the first finger is on a graphic that catches it.
    static bool isOverInterface();
    /// The object of the topmost graphic that catches the pointer at a screen point, or null.
    static Object* objectAt(Vec2 screenPoint);
    /// The object whose listeners a click there would reach, or null.
    static Object* clickTargetAt(Vec2 screenPoint);

    /// The middle of the object's rectangle; for an object outside the interface, where the camera shows it.
    static Vec2 screenCenter(const Object& object);
    /// Active, and in the interface also not faded out, shrunk to nothing, masked or off the screen.
    static bool isVisible(const Object& object);
    /// The visible buttons that a click on their middle would set off, oldest first.
    static std::vector<Button*> clickableButtons();
};

} // namespace korvanth
