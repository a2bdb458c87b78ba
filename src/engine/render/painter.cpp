/*
 * Turns sprites, ribbons and plain rectangles into textured rectangles and triangles on the
 * device. A call that draws a sprite works out how large the picture's pixels come out on the
 * screen, gets a picture for that scale from the cache and lets a brush lay it out through the
 * caller's transform. Clips form a stack whose top is already cut to those below it, and each
 * change goes to the device at once. `endFrame` empties that stack before it tells the cache that
 * the frame is over.
 */
#include "engine/render/painter.h"

#include "engine/render/backend/brush.h"

#include <algorithm>
#include <array>

namespace korvanth {
namespace {

/// More would take longer than a frame, and each would be too small to see.
constexpr float maxTiles = 20'000;

/// Screen pixels to one of the sprite's own when it is stretched over an area of this size.
float shownScale(const Sprite& sprite, Vec2 size, const Affine& toScreen) {
    // A sprite of 32 by 32 pixels over 10 by 1 units, at 64 screen pixels a unit, gives 20 across
    // and 2 up, so the result is min(20, 2 * 2) = 4.
    const float across = toScreen.xAxis.length() * std::abs(size.x) / sprite.pixelSize().x;
    const float up = toScreen.yAxis.length() * std::abs(size.y) / sprite.pixelSize().y;
    // A beam that is stretched far along one side gains nothing from a huge picture, and its other side would flicker.
    return std::min(std::max(across, up), 2 * std::min(across, up));
}

/// Where one side of a nine-slice picture is cut, in the area and in the picture.
struct Cuts {
    std::array<float, 4> area;
    std::array<float, 4> source;

    // From 0 to 10 with rims of 8 in a picture of 32 pixels and a pixel size of 0.25, the area is
    // cut at 0, 2, 8, 10 and the picture at 0, 0.25, 0.75, 1.
    Cuts(float from, float to, float firstRim, float lastRim, float pictureLength, float pixelSize)
        : area{from, from + firstRim * pixelSize, to - lastRim * pixelSize, to}, source{0, firstRim / pictureLength,
                                                                                        1 - lastRim / pictureLength,
                                                                                        1} {}
};

/// Shrinks the whole border alike where the area is too small for it, so that round corners stay round.
float fittingPixelSize(const SpriteBorder& border, Vec2 size, float pixelSize) {
    // Without rims there is nothing to fit and the division would be by zero. Rims of 8 + 8 pixels
    // in a width of 4 bring a pixel size of 0.5 down to 4 / 16 = 0.25.
    if (const float rims = border.left + border.right; rims > 0)
        pixelSize = std::min(pixelSize, size.x / rims);
    if (const float rims = border.bottom + border.top; rims > 0)
        pixelSize = std::min(pixelSize, size.y / rims);
    return pixelSize;
}

} // namespace

Painter::Painter(Device& device, Rasteriser* background)
    : device_(device), pictures_(std::make_unique<PictureCache>(device, background)) {}

Painter::~Painter() = default;

Vec2 Painter::screenSize() const {
    return toVec2(device_.screenSize());
}

Brush Painter::brushFor(const Sprite& sprite, Vec2 size, const Affine& toScreen, BlendMode blend) {
    return {device_, pictures_->sprite(*sprite.artwork(), shownScale(sprite, size, toScreen)), toScreen, blend};
}

void Painter::drawSprite(const Sprite& sprite, const Bounds& area, const Affine& toScreen, const Paint& paint) {
    if (sprite)
        brushFor(sprite, area.size(), toScreen, paint.blend).rectangle(area, paint.tint);
}

void Painter::drawPart(const Sprite& sprite, const Bounds& area, const Bounds& part, const Affine& toScreen,
                       const Paint& paint) {
    // The scale comes from the whole area, so a bar that fills up keeps the same picture however
    // little of it shows.
    if (sprite)
        brushFor(sprite, area.size(), toScreen, paint.blend)
            .rectangle({area.at(part.min), area.at(part.max)}, paint.tint, part);
}

void Painter::drawFan(const Sprite& sprite, const Bounds& area, std::span<const Vec2> points, const Affine& toScreen,
                      const Paint& paint) {
    if (!sprite)
        return;
    const Brush brush = brushFor(sprite, area.size(), toScreen, paint.blend);
    const auto corner = [&](std::size_t i) { return Brush::Corner{area.at(points[i]), points[i], paint.tint}; };
    // Five points make the triangles 0-1-2, 0-2-3 and 0-3-4; fewer than three draw nothing.
    for (std::size_t i = 2; i < points.size(); ++i)
        brush.triangle(corner(0), corner(i - 1), corner(i));
}

void Painter::drawSliced(const Sprite& sprite, const Bounds& area, float pixelSize, const Affine& toScreen,
                         const Paint& paint) {
    const SpriteBorder border = sprite.border();
    if (border == SpriteBorder{})
        return drawSprite(sprite, area, toScreen, paint);
    pixelSize = fittingPixelSize(border, area.size(), pixelSize);
    if (pixelSize <= 0)
        return;

    // Scaled by the border's pixels and not by the area, so a wide panel asks for no larger
    // picture than its corners need.
    const Brush brush = brushFor(sprite, sprite.pixelSize() * pixelSize, toScreen, paint.blend);
    const Cuts across(area.min.x, area.max.x, border.left, border.right, sprite.pixelSize().x, pixelSize);
    const Cuts up(area.min.y, area.max.y, border.bottom, border.top, sprite.pixelSize().y, pixelSize);
    for (std::size_t y = 0; y < 3; ++y)
        for (std::size_t x = 0; x < 3; ++x)
            brush.rectangle({{across.area[x], up.area[y]}, {across.area[x + 1], up.area[y + 1]}}, paint.tint,
                            {{across.source[x], up.source[y]}, {across.source[x + 1], up.source[y + 1]}});
}

void Painter::drawTiled(const Sprite& sprite, const Bounds& area, float pixelSize, const Affine& toScreen,
                        const Paint& paint) {
    if (!sprite || pixelSize <= 0)
        return;
    const Vec2 tile = sprite.pixelSize() * pixelSize;
    const Vec2 perUnit{1 / tile.x, 1 / tile.y};
    const Bounds seen = area.within(toScreen.inverse().bounds({{}, screenSize()}));
    const Bounds tiles{(seen.min - area.min) * perUnit, (seen.max - area.min) * perUnit};
    // Counts only the tiles in view, so a huge area is still tiled while little of it shows. Past
    // the limit one stretched picture stands for them all.
    if (tiles.size().x * tiles.size().y > maxTiles)
        return drawSprite(sprite, area, toScreen, paint);

    const Brush brush = brushFor(sprite, tile, toScreen, paint.blend);
    const auto cornerOf = [&](int x, int y) { return area.min + tile * toVec2({x, y}); };
    // Tiles are counted from the area's corner, so cutting off the fraction rounds down: a view
    // that begins 2.7 tiles in starts with tile 2.
    for (int y = int(tiles.min.y); float(y) < tiles.max.y; ++y)
        for (int x = int(tiles.min.x); float(x) < tiles.max.x; ++x) {
            const Bounds piece = area.within({cornerOf(x, y), cornerOf(x + 1, y + 1)});
            // A tile cut by the area's far edge shows as much less of the picture: a piece a
            // quarter of a tile wide takes the left quarter.
            brush.rectangle(piece, paint.tint, {{}, piece.size() * perUnit});
        }
}

void Painter::drawSilhouette(const Sprite& sprite, const Bounds& area, const Affine& toScreen, const Paint& paint) {
    if (!sprite)
        return;
    const Picture& picture =
        pictures_->sprite(*sprite.artwork(), shownScale(sprite, area.size(), toScreen), PictureCache::Kind::Silhouette);
    Brush(device_, picture, toScreen, paint.blend).rectangle(area, paint.tint);
}

void Painter::drawRibbon(const Sprite& sprite, std::span<const RibbonPoint> points, const Affine& toScreen) {
    if (!sprite || points.empty())
        return;
    // A brush has one blend mode, so the first point's holds for the whole ribbon, while tints may
    // differ from point to point.
    const Brush brush = brushFor(sprite, sprite.size(), toScreen, points.front().paint.blend);
    const auto left = [&](std::size_t i) { return Brush::Corner{points[i].left, {0.5f, 1}, points[i].paint.tint}; };
    const auto right = [&](std::size_t i) { return Brush::Corner{points[i].right, {0.5f, 0}, points[i].paint.tint}; };
    for (std::size_t i = 1; i < points.size(); ++i) {
        brush.triangle(left(i - 1), right(i - 1), right(i));
        brush.triangle(left(i - 1), right(i), left(i));
    }
}

void Painter::fillRectangle(const Bounds& area, const Affine& toScreen, const Paint& paint) {
    Brush(device_, pictures_->white(), toScreen, paint.blend).rectangle(area, paint.tint);
}

void Painter::pushClip(const Bounds& screenArea) {
    clips_.push_back(clips_.empty() ? screenArea : clips_.back().within(screenArea));
    applyClip();
}

void Painter::popClip() {
    // Needs a push before it in the same frame, since `endFrame` empties the stack.
    clips_.pop_back();
    applyClip();
}

void Painter::applyClip() {
    if (clips_.empty())
        return device_.setClip(std::nullopt);
    const auto [min, max] = clips_.back();
    const float height = screenSize().y;
    // The device counts y down from the top, so the edges swap: on a screen 600 high, 100 to 200
    // becomes 400 to 500.
    device_.setClip(Bounds{{min.x, height - max.y}, {max.x, height - min.y}});
}

bool Painter::lastFrameLacking() const {
    return pictures_->lastFrameLacking();
}

long Painter::standInsShown() const {
    return pictures_->standInsShown();
}

void Painter::endFrame() {
    // A clip left open would otherwise cut the next frame too.
    clips_.clear();
    applyClip();
    pictures_->endFrame();
}

} // namespace korvanth
