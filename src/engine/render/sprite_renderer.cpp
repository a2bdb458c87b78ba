/*
 * Draws one sprite through its object's transform, with an optional rim behind it. `area` gives
 * the rectangle before mirroring, and `mirror` is applied separately, so drawing and the bounds
 * share the same shape. The rim comes from a `SpriteOutline` on the same object, looked up at each
 * draw.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace korvanth {
namespace {

/// An outline is the picture's silhouette, shifted in this many directions.
constexpr int outlineCopies = 8;

} // namespace

void SpriteRenderer::describe(Schema& schema) {
    Drawable::describe(schema);
    KORVANTH_SETTINGS(schema, sprite, color, flipX, flipY, drawMode, size);
}

Bounds SpriteRenderer::area() const {
    if (drawMode == DrawMode::Simple)
        return sprite.bounds();
    // Places the pivot at the object's origin: a size of (2, 1) with the pivot at (0.5, 0) covers
    // (-1, 0) to (1, 1).
    const Vec2 corner = -size * sprite.pivot();
    return {corner, corner + size};
}

Affine SpriteRenderer::mirror() const {
    return Affine::from({}, 0, {flipX ? -1.f : 1.f, flipY ? -1.f : 1.f});
}

Bounds SpriteRenderer::localBounds() const {
    return mirror().bounds(area());
}

Bounds SpriteRenderer::bounds() const {
    return object().localToWorld().bounds(localBounds());
}

bool SpriteRenderer::isSeen(const View& view) const {
    return sprite && color.a > 0 && view.shows(object(), localBounds());
}

void SpriteRenderer::draw(Painter& painter, const View& view) {
    const Affine toScreen = view.toScreen(object()) * mirror();
    const Bounds shape = area();
    const Vec2 center = toScreen.point(shape.center());
    if (const auto* outline = object().component<SpriteOutline>(); outline && outline->isRunning()) {
        // Drawn before the picture, which then covers all but the rim. Multiplying the alphas lets
        // the rim fade along with the sprite.
        const Paint rim = view.paint(outline->color.withAlpha(outline->color.a * color.a), material, center);
        for (int i = 0; i < outlineCopies; ++i) {
            // Steps of 45 degrees. The shift is in world space and applied after the object's
            // transform, so turning or scaling the object leaves the rim's width alone.
            const Vec2 shift = Vec2::fromAngle(360.f * float(i) / outlineCopies) * outline->width;
            painter.drawSilhouette(sprite, shape, Affine{.origin = view.worldToScreen.direction(shift)} * toScreen,
                                   rim);
        }
    }

    const Paint paint = view.paint(color, material, center);
    switch (drawMode) {
    case DrawMode::Simple:
        return painter.drawSprite(sprite, shape, toScreen, paint);
    case DrawMode::Sliced:
        return painter.drawSliced(sprite, shape, 1 / pixelsPerUnit, toScreen, paint);
    case DrawMode::Tiled:
        return painter.drawTiled(sprite, shape, 1 / pixelsPerUnit, toScreen, paint);
    }
}

void SpriteOutline::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, color, width);
}

} // namespace korvanth
