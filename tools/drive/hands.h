// What a player does with keys, mouse and fingers, as real input events spread over frames. With `--mobile` the pointer
// is a finger.
#pragma once

#include "engine/input/key.h"
#include "engine/math/vector.h"
#include "script.h"

namespace korvanth {
class Object;
}

namespace korvanth::drive {

class Play;

class Hands {
public:
    explicit Hands(Play& play) : play_(play) {}

    /// Each of these three takes one frame.
    void pointerDown(Vec2 at);
    void pointerMove(Vec2 to);
    void pointerUp();

    /// The button goes down in one frame and up in the next.
    void click(Vec2 at);
    /// Down and up in the same frame, as a quick finger or a fast mouse does.
    void flick(Vec2 at);
    void rightClick(Vec2 at);
    void drag(Vec2 from, Vec2 to);
    void wheel(float notches);
    /// Two fingers around the middle of the screen end up `factor` times as far apart as they began.
    void pinch(float factor);

    /// These two take no time.
    static void keysDown(std::span<const Key> keys);
    static void keysUp(std::span<const Key> keys);
    /// The keys are down for at least one frame.
    void hold(std::span<const Key> keys, double seconds);
    void type(const std::string& text);

private:
    Play& play_;
};

/// The first object of that path that a click on its middle would reach. Throws `Absent` with what is in the way.
Object& findClickable(const std::string& path);

} // namespace korvanth::drive
