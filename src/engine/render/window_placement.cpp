#include "engine/render/window_placement.h"

#include <algorithm>
#include <cmath>

namespace korvanth {
namespace {

// Pixels that a desktop's frame usually takes: a title bar above and a thin border on each side.
constexpr int titleBar = 40;
constexpr int border = 8;

} // namespace

WindowPlacement fitWindow(Vec2i shape, const ScreenArea& area) {
    const Vec2i room{area.size.x - 2 * border, area.size.y - titleBar - border};
    const double scale = std::min(
        {1.0, static_cast<double>(room.x) / std::max(shape.x, 1), static_cast<double>(room.y) / std::max(shape.y, 1)});
    const auto scaled = [scale](int side, int most) {
        // The side that sets the scale comes out whole, were it not for the last bit of a division.
        constexpr double wholeEnough = 1e-6;
        return std::clamp(static_cast<int>(std::floor(side * scale + wholeEnough)), 1, std::max(most, 1));
    };
    const Vec2i size{scaled(shape.x, room.x), scaled(shape.y, room.y)};
    // The frame is centred as a whole, so the window's inside sits lower by half the title bar.
    const Vec2i corner{area.corner.x + (area.size.x - size.x) / 2,
                       area.corner.y + (area.size.y - size.y + titleBar - border) / 2};
    return {corner, size};
}

} // namespace korvanth
