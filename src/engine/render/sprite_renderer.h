// Shows a sprite at its object's place.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/drawable.h"

namespace korvanth {

class SpriteRenderer : public Drawable {
public:
    /// A simple sprite has its own size; the other modes fill `size`.
    enum class DrawMode { Simple, Sliced, Tiled };

    Sprite sprite;
    /// Multiplies the picture; channels above 1 brighten it.
    Color color;
    /// Mirror the picture about its pivot.
    bool flipX = false;
    bool flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    /// In the object's own units.
    Vec2 size{1, 1};

    void describe(Schema& schema) override;

    /// What the picture covers in the object's own space.
    Bounds localBounds() const;
    /// The upright rectangle around the picture in the world.
    Bounds bounds() const;

    bool isSeen(const View& view) const override;
    void draw(Painter& painter, const View& view) override;

private:
    Bounds area() const;
    Affine mirror() const;
};

/// While enabled, rims the picture of the sprite renderer on the same object.
class SpriteOutline : public Component {
public:
    Color color;
    /// In world units.
    float width = 0.012f;

    void describe(Schema& schema) override;
};

} // namespace korvanth
