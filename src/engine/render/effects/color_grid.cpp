/*
 * Picks the size of a coarse grid, blurs it with repeated box averages and turns it into an opaque
 * bitmap. Each averaging pass also swaps rows and columns, so passes must come in pairs to restore
 * the grid's shape.
 */
#include "engine/render/effects/color_grid.h"

#include <algorithm>

namespace korvanth {
namespace {

constexpr int cellsOnLongerSide = 160;

/// Averages each cell with its neighbours in the row. Rows come out as columns, so a second call does the other way.
ColorGrid averagedAndTurned(const ColorGrid& grid, int radius) {
    ColorGrid result({grid.size.y, grid.size.x}, Color::clear);
    const float share = 1 / float(2 * radius + 1);
    const int width = grid.size.x;
    for (int y = 0; y < grid.size.y; ++y) {
        const Color* row = &grid.at(0, y);
        Color sum = Color::clear;
        // A running sum makes the cost independent of the radius. With radius 1, x = -1 only adds
        // cell 0; x = 0 adds cell 1 and writes a third of both. Cells beyond the edge add nothing,
        // so borders fade.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width)
                sum = sum + row[x + radius];
            if (x >= 0)
                result.at(y, x) = sum * share;
            if (x >= radius)
                sum = sum - row[x - radius];
        }
    }
    return result;
}

} // namespace

Vec2i ColorGrid::sizeFor(Vec2i screenSize) {
    const int longer = std::max(screenSize.x, screenSize.y);
    // A 1920 by 1080 screen gives 160 by 90.
    return {std::max(1, screenSize.x * cellsOnLongerSide / longer),
            std::max(1, screenSize.y * cellsOnLongerSide / longer)};
}

void ColorGrid::blur(int radius) {
    constexpr int rounds = 2;
    for (int i = 0; i < rounds; ++i)
        *this = averagedAndTurned(averagedAndTurned(*this, radius), radius);
}

Bitmap ColorGrid::toBitmap(float gain) const {
    Bitmap bitmap(size);
    std::transform(cells.begin(), cells.end(), bitmap.pixels.begin(),
                   [gain](Color color) { return Pixel::of((color * gain).withAlpha(1)); });
    return bitmap;
}

} // namespace korvanth
