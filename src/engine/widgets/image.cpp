/*
 * Paints a sprite or a plain colour, cut down to the fill amount. `draw` first settles the area
 * that the whole picture takes, then the part of it that shows, and last picks one way of
 * painting. The order of those tests decides between settings: a radial fill goes before tiling,
 * and tiling before slicing.
 */
#include "engine/widgets/image.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

#include <algorithm>

namespace korvanth {
namespace {

Bounds fitted(const Bounds& area, Vec2 picture, bool covers) {
    const float across = area.size().x / picture.x;
    const float down = area.size().y / picture.y;
    // An area of 200 by 100 and a picture of 50 by 50 give the ratios 4 and 2. Fitting takes 2 and
    // yields 100 by 100; covering takes 4 and yields 200 by 200.
    return Bounds::around(area.center(), picture * (covers ? std::max(across, down) : std::min(across, down)));
}

/// The middle of the unit square, then points on its outline, clockwise from twelve.
std::vector<Vec2> sector(float fraction) {
    constexpr float eighth = 45;
    const auto onOutline = [](float degrees) {
        const Vec2 direction = Vec2::fromAngle(90 - degrees);
        // Dividing by twice the longer component moves the point from a circle onto the square: 45
        // degrees lands on the corner 1, 1.
        return Vec2{0.5f, 0.5f} + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    std::vector<Vec2> points{{0.5f, 0.5f}};
    // Steps of 45 degrees meet every corner, so straight lines between the points follow the
    // outline. A fraction of 0.3 gives 0, 45 and 90 degrees, then 108.
    for (float degrees = 0; degrees < fraction * 360; degrees += eighth)
        points.push_back(onOutline(degrees));
    points.push_back(onOutline(fraction * 360));
    return points;
}

} // namespace

void Image::describe(Schema& schema) {
    Graphic::describe(schema);
    KORVANTH_SETTINGS(schema, sprite, preserveAspect, covers, tiled, pixelSize, fillAmount, fill);
}

void Image::draw(Painter& painter, const Affine& toScreen, Color shown) {
    const Bounds room = rect().localBounds();
    // Written as a negation so that NaN is turned away too.
    if (!(fillAmount > 0) || room.size().x <= 0 || room.size().y <= 0)
        return;
    const Paint paint{shown};
    const Bounds area = sprite && preserveAspect ? fitted(room, sprite.size(), covers) : room;
    const float amount = clamp01(fillAmount);
    const Vec2 part = fill == Fill::Vertical ? Vec2{1, amount} : Vec2{amount, 1};
    const Bounds filled{area.min, area.min + area.size() * part};

    if (!sprite)
        painter.fillRectangle(filled, toScreen, paint);
    else if (fill == Fill::Radial && amount < 1)
        painter.drawFan(sprite, area, sector(amount), toScreen, paint);
    else if (tiled)
        painter.drawTiled(sprite, filled, pixelSize, toScreen, paint);
    else if (sprite.border() != SpriteBorder{} && !preserveAspect)
        painter.drawSliced(sprite, filled, pixelSize, toScreen, paint);
    else
        painter.drawPart(sprite, area, {{}, part}, toScreen, paint);
}

} // namespace korvanth
