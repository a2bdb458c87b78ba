// A coarse grid of colours over the screen, top row first. Light and glow are smooth, so they are worked out on such a
// grid, whose size does not grow with the window, and then stretched over the picture.
#pragma once

#include "engine/assets/bitmap.h"

namespace korvanth {

struct ColorGrid {
    Vec2i size;
    std::vector<Color> cells;

    ColorGrid(Vec2i size, Color color) : size(size), cells(std::size_t(size.x * size.y), color) {}

    /// The size of a grid of nearly square cells for a screen of this size.
    static Vec2i sizeFor(Vec2i screenSize);

    Color& at(int x, int y) { return cells[std::size_t(y * size.x + x)]; }
    const Color& at(int x, int y) const { return cells[std::size_t(y * size.x + x)]; }

    /// Spreads each cell like a bell over about twice the radius.
    void blur(int radius);
    /// Opaque, with every colour scaled by `gain`.
    Bitmap toBitmap(float gain = 1) const;
};

} // namespace korvanth
