#include "engine/render/painter.h"

#include "engine/assets/font.h"
#include "engine/render/backend/brush.h"
#include "engine/render/text_layout.h"

#include <algorithm>

namespace korvanth {
namespace {

/// Up to here glyphs are rasterised at every whole size. Larger ones take coarse steps and are scaled down a little,
/// so that a title that pulses does not rasterise its letters in every frame.
constexpr int largestExactSize = 48;
constexpr int coarseSizeStep = 16;
constexpr int largestSize = 256;
/// As a part of the font size. A wider outline would be a blot.
constexpr float widestOutline = 0.25f;

int rasterSize(float shownSize) {
    const int size = roundToInt(std::clamp(shownSize, 1.f, float(largestSize)));
    return size <= largestExactSize ? size : (size + coarseSizeStep - 1) / coarseSizeStep * coarseSizeStep;
}

Vec2 rounded(Vec2 point) {
    return {std::nearbyint(point.x), std::nearbyint(point.y)};
}

/// From a glyph's own pixels to the screen. Upright text lands on whole pixels, where it is sharpest.
Affine glyphToScreen(const TextLayout::Glyph& glyph, int pixelSize, const Affine& blockToScreen) {
    const Vec2 start = glyph.position + Vec2{glyph.bold ? Font::boldGrowth * glyph.size : 0, 0};
    const float unitsPerPixel = glyph.size / float(pixelSize);
    Affine result = blockToScreen * Affine::from(start, 0, {unitsPerPixel, unitsPerPixel});
    if (result.xAxis.y != 0 || result.yAxis.x != 0)
        return result;

    // The block is rounded by itself, so that the letters of a moving text keep their distances.
    result.origin = rounded(blockToScreen.origin) + rounded(blockToScreen.direction(start));
    const float halfPixel = 0.51f / float(pixelSize);
    if (std::abs(result.xAxis.x - 1) < halfPixel && std::abs(result.yAxis.y - 1) < halfPixel)
        return {.origin = result.origin};
    return result;
}

} // namespace

void Painter::drawText(const TextLayout& text, const Bounds& box, const Affine& toScreen, const TextPaint& paint) {
    const Affine blockToScreen = toScreen * Affine{.origin = text.cornerIn(box)};
    const float scale = std::max(toScreen.xAxis.length(), toScreen.yAxis.length());
    if (paint.color.a <= 0 || !std::isnormal(scale))
        return;

    const Bounds screen{{}, screenSize()};
    const auto drawGlyph = [&](const TextLayout::Glyph& glyph, float outlineWidth, Color color) {
        const int pixelSize = rasterSize(glyph.size * scale);
        const Affine placement = glyphToScreen(glyph, pixelSize, blockToScreen);
        if (!screen.widened(2 * glyph.size * scale).contains(placement.origin))
            return;
        const float growth = std::min(outlineWidth / glyph.size, widestOutline) + (glyph.bold ? Font::boldGrowth : 0);
        const Picture& picture = pictures_->glyph(glyph.code, pixelSize, growth * float(pixelSize));
        const float alpha = paint.color.a * (glyph.color ? glyph.color->a : 1);
        Brush(device_, picture, placement).rectangle(picture.extent, color.withAlpha(color.a * alpha));
    };

    // All outlines go first, so that none covers a neighbouring letter.
    if (paint.outlineWidth > 0 && paint.outlineColor.a > 0)
        for (const TextLayout::Glyph& glyph : text.glyphs())
            drawGlyph(glyph, paint.outlineWidth, paint.outlineColor);
    for (const TextLayout::Glyph& glyph : text.glyphs())
        drawGlyph(glyph, 0, glyph.color.value_or(paint.color).withAlpha(1));
}

} // namespace korvanth
