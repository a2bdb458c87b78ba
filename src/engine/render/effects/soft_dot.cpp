/*
 * Paints a small round white picture on the first request and gives that same one to every later
 * caller.
 */
#include "engine/render/effects/soft_dot.h"

#include "engine/assets/texture.h"

namespace korvanth {
namespace {

constexpr int side = 32;
/// As a part of the radius.
constexpr float fadeWidth = 0.6f;

Sprite paintDot() {
    constexpr float radius = (side - 1) / 2.f;
    Texture texture(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float out = distance(toVec2({x, y}), Vec2{radius, radius}) / radius;
            // Alpha is full at 0.4 of the radius, where (1 - 0.4) / 0.6 = 1, and falls from there.
            texture.setPixel(x, y, Color::white.withAlpha(smoothStep((1 - out) / fadeWidth)));
        }
    texture.apply();
    return Sprite(texture);
}

} // namespace

const Sprite& softDot() {
    static const Sprite dot = paintDot();
    return dot;
}

} // namespace korvanth
