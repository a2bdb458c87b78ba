// What the player is doing in this frame: keys, mouse and fingers. Each world has its own state, fed by posted events.
#pragma once

#include "engine/input/input_event.h"

#include <optional>
#include <span>

namespace korvanth {

enum class Axis { Horizontal, Vertical };

struct Touch {
    int finger = 0;
    Vec2 position; ///< Screen pixels, y up.
};

class Input {
public:
    /// The first finger on the screen also counts as `Key::MouseLeft`.
    static bool held(Key key);
    /// Went down in this frame. A tap shorter than a frame is pressed, held and released in the same one.
    static bool pressed(Key key);
    static bool released(Key key);
    /// Went down in this frame, also on the interface: for the widgets themselves.
    static bool pressedAnywhere(Key key);
    /// -1, 0 or 1 from W, A, S, D and the arrows, without smoothing.
    static float axis(Axis axis);

    /// The mouse or the first finger, in screen pixels with y up. It starts in the middle of the screen.
    static Vec2 pointerPosition();
    /// This frame's turn of the wheel: 0.1 for each notch away from the player.
    static float wheel();
    /// The fingers on the screen, oldest first.
    static std::span<const Touch> touches();

    /// This frame's events in their order, for widgets that must not miss or reorder one.
    static std::span<const InputEvent> events();
    /// Whether a text field has the keyboard. Games then see no keys but Escape, and the window offers an input method.
    static bool typing();
    static void setTyping(bool typing);

    /// Queues an event for the next frame.
    static void post(InputEvent event);

    /// Gives the press of this frame, of the mouse button or of the finger, to the interface: until it is lifted, the
    /// game sees the button neither pressed nor held nor released. A tap that closes a menu then reaches nothing that
    /// the menu uncovers.
    static void claimPress(Key button, std::optional<int> finger);
};

} // namespace korvanth
