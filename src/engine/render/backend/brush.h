// Turns shapes of one picture into a device's triangles: from a space with y up to the device's with y down, and from
// a `Paint` to a premultiplied colour.
#pragma once

#include "engine/render/backend/picture_cache.h"
#include "engine/render/painter.h"

namespace korvanth {

class Brush {
public:
    struct Corner {
        Vec2 position;
        /// From 0 to 1 across the picture, with y up.
        Vec2 source;
        Color tint;
    };

    static constexpr Bounds wholePicture{{0, 0}, {1, 1}};

    Brush(Device& device, const Picture& picture, const Affine& toScreen, BlendMode blend = BlendMode::Normal);

    void triangle(const Corner& a, const Corner& b, const Corner& c) const;
    void rectangle(const Bounds& area, Color tint, const Bounds& source = wholePicture) const;

private:
    Vertex vertex(const Corner& corner, Color tint, bool adds) const;

    Device& device_;
    const Picture& picture_;
    Affine toDevice_;
    BlendMode blend_;
};

} // namespace korvanth
