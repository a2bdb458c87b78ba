/*
 * Sums one frame's lights in the constructor: global lights become a flat ambient colour, and
 * point lights are added to a grid of cells on top of it. The grid exists only once a point light
 * reaches the screen; until then, at answers with the ambient colour alone.
 */
#include "engine/render/effects/light_map.h"

#include "engine/render/light_2d.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace korvanth {
namespace {

Color outputOf(const Light2D& light) {
    return light.color * (std::max(light.intensity, 0.f) * light.color.a);
}

Color ambientOf(const std::vector<Light2D*>& lights) {
    std::optional<Color> sum;
    for (const Light2D* light : lights)
        if (light->kind == Light2D::Kind::Global)
            sum = sum.value_or(Color::clear) + outputOf(*light);
    // Without a running global light the ambient is white. One of intensity 0 still counts, and
    // adds no light.
    return sum.value_or(Color::white);
}

} // namespace

LightMap::LightMap(const Affine& worldToScreen, Vec2i screenSize) : gridSize_(ColorGrid::sizeFor(screenSize)) {
    // In the grid's space the centres of the cells are at whole numbers.
    const Vec2 cells = toVec2(gridSize_);
    // Flips y, as the grid's top row comes first. With 160 by 90 cells on 1920 by 1080, screen
    // point (6, 1074) becomes cell (0, 0).
    screenToGrid_ =
        Affine::from({-0.5f, cells.y - 0.5f}, 0, {cells.x / float(screenSize.x), -cells.y / float(screenSize.y)});

    std::vector<Light2D*> lights = Object::findAll<Light2D>();
    std::erase_if(lights, [](const Light2D* light) { return !light->isRunning(); });
    ambient_ = ambientOf(lights);
    for (const Light2D* light : lights)
        if (light->kind == Light2D::Kind::Point && light->intensity > 0 && light->outerRadius > 0)
            addPointLight(*light, screenToGrid_ * worldToScreen);
}

void LightMap::addPointLight(const Light2D& light, const Affine& worldToGrid) {
    const Vec2 center = worldToGrid.point(light.object().position().xy() + light.object().drawOffset());
    const float outer = light.outerRadius * worldToGrid.xAxis.x;
    // At least one cell wide, so equal radii cannot divide by zero. With radii of 10 and 6 cells
    // the fade is 4, and a cell at distance 8 gets smoothStep(0.5).
    const float fadeWidth = std::max(outer - light.innerRadius * worldToGrid.xAxis.x, 1.f);
    const Bounds whole{{}, toVec2({gridSize_.x - 1, gridSize_.y - 1})};
    const Bounds reach = Bounds{center, center}.widened(outer);
    if (!reach.overlaps(whole))
        return;
    // Filled with the ambient colour, which must therefore be known before the first point light
    // is added.
    if (!grid_)
        grid_.emplace(gridSize_, ambient_);

    const Color output = outputOf(light);
    const auto [first, last] = whole.within(reach);
    for (int y = int(first.y); y <= int(last.y); ++y)
        for (int x = int(first.x); x <= int(last.x); ++x) {
            Color& cell = grid_->at(x, y);
            cell = cell + output * smoothStep((outer - distance(center, toVec2({x, y}))) / fadeWidth);
        }
}

Color LightMap::at(Vec2 screenPoint) const {
    Color light = ambient_;
    if (grid_) {
        const Vec2 point = screenToGrid_.point(screenPoint);
        light = grid_->at(std::clamp(roundToInt(point.x), 0, gridSize_.x - 1),
                          std::clamp(roundToInt(point.y), 0, gridSize_.y - 1));
    }
    // PostEffects::applyLight scales its bitmap by the same limit.
    return {std::min(light.r, brightest), std::min(light.g, brightest), std::min(light.b, brightest)};
}

} // namespace korvanth
