// Where a new window goes on the screen: an edition asks for a shape, and a small screen must still show all of it.
#pragma once

#include "engine/math/vector.h"

namespace korvanth {

/// In the screen's pixels, for the window's inside, without the frame that the desktop draws around it.
struct WindowPlacement {
    Vec2i corner;
    Vec2i size;

    bool operator==(const WindowPlacement&) const = default;
};

/// The part of the screen that windows may cover: without panels and docks.
struct ScreenArea {
    Vec2i corner;
    Vec2i size;
};

/// The shape at its own size if it fits in the area with room for a frame and a title bar, otherwise scaled down to
/// the largest that does; centred, with the title bar counted above the window.
WindowPlacement fitWindow(Vec2i shape, const ScreenArea& area);

} // namespace korvanth
