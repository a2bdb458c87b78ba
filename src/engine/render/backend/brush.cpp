/*
 * Draws triangles and rectangles of one picture in premultiplied colours. `rectangle` goes through
 * `triangle`, which picks the device's mix and sends each corner through `vertex` to convert its
 * position, colour and place in the picture. The device and the picture are held by reference and
 * must outlive the brush.
 */
#include "engine/render/backend/brush.h"

#include <algorithm>

namespace korvanth {
namespace {

/// The part of a tint beyond white.
Color surplus(Color tint) {
    // A tint of 1.5, 1, 0.8 leaves 0.5, 0, -0.2, and `vertex` clamps the negative part to 0.
    return (tint - Color::white).withAlpha(tint.a);
}

bool brightens(Color tint) {
    constexpr float visibleSurplus = 0.01f;
    return std::max({tint.r, tint.g, tint.b}) > 1 + visibleSurplus;
}

} // namespace

// The flip turns y into height - y: on a screen 600 high, 0 becomes 600 and 600 becomes 0.
Brush::Brush(Device& device, const Picture& picture, const Affine& toScreen, BlendMode blend)
    : device_(device), picture_(picture),
      toDevice_(Affine{{1, 0}, {0, -1}, {0, float(device.screenSize().y)}} * toScreen), blend_(blend) {}

void Brush::triangle(const Corner& a, const Corner& b, const Corner& c) const {
    if (!picture_.surface)
        return;
    const bool adds = blend_ == BlendMode::Additive;
    const Mix mix = blend_ == BlendMode::Multiply ? Mix::Multiply : Mix::Over;
    device_.drawTriangle(*picture_.surface, mix, vertex(a, a.tint, adds), vertex(b, b.tint, adds),
                         vertex(c, c.tint, adds));
    // A device's colours end at white, so the rest is added in a second coat.
    if (mix == Mix::Over && brightens(a.tint))
        device_.drawTriangle(*picture_.surface, mix, vertex(a, surplus(a.tint), true), vertex(b, surplus(b.tint), true),
                             vertex(c, surplus(c.tint), true));
}

void Brush::rectangle(const Bounds& area, Color tint, const Bounds& source) const {
    const Corner bottomLeft{area.min, source.min, tint};
    const Corner topRight{area.max, source.max, tint};
    triangle(bottomLeft, {{area.max.x, area.min.y}, {source.max.x, source.min.y}, tint}, topRight);
    triangle(bottomLeft, topRight, {{area.min.x, area.max.y}, {source.min.x, source.max.y}, tint});
}

Vertex Brush::vertex(const Corner& corner, Color tint, bool adds) const {
    Pixel color = Pixel::premultiplied({clamp01(tint.r), clamp01(tint.g), clamp01(tint.b), tint.a});
    // Premultiplied mixing keeps 1 - alpha of what lies below, so an alpha of 0 keeps all of it
    // and adds the colour. The tint's own alpha has already scaled that colour in the line before.
    if (adds)
        color.a = 0;
    return {toDevice_.point(corner.position), color, picture_.source.at({corner.source.x, 1 - corner.source.y})};
}

} // namespace korvanth
