// Turns the window system's events into input events.
#pragma once

#include "engine/math/vector.h"

namespace korvanth {

/// What happened to the window itself.
struct WindowEvents {
    bool quit = false;
    bool resized = false;
};

/// Posts every waiting key, mouse, touch and text event to `Input`. `windowSize` is in the window system's units and
/// `pixelSize` in screen pixels; the two differ on dense displays.
WindowEvents pollWindowEvents(Vec2i windowSize, Vec2i pixelSize);

} // namespace korvanth
