// The sum of the running lights at every point of the screen, for one frame.
#pragma once

#include "engine/math/geometry.h"
#include "engine/render/effects/color_grid.h"

#include <optional>

namespace korvanth {

class Light2D;

class LightMap {
public:
    static constexpr float brightest = 2;

    LightMap(const Affine& worldToScreen, Vec2i screenSize);

    /// Null while no point light shows; the light is then the same everywhere.
    const ColorGrid* grid() const { return grid_ ? &*grid_ : nullptr; }
    Color at(Vec2 screenPoint) const;

private:
    void addPointLight(const Light2D& light, const Affine& worldToGrid);

    Color ambient_;
    Vec2i gridSize_;
    Affine screenToGrid_;
    std::optional<ColorGrid> grid_;
};

} // namespace korvanth
