/*
 * Turns the filled cells of a tile map into merged boxes and outline edges in world space. Both
 * are worked out in cell units and then carried over by `cellsToWorld`. `update` compares the
 * map's revision with the last one seen and calls `reshaped` only when they differ.
 */
#include "engine/physics/tilemap_collider.h"

#include "engine/physics/decomposition.h"
#include "engine/render/tilemap.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"

#include <utility>

namespace korvanth {

void TilemapCollider::onCreate() {
    map_ = object().component<Tilemap>();
    if (!map_)
        Log::error("{} has a TilemapCollider but no Tilemap", object().path());
}

void TilemapCollider::update() {
    if (map_ && std::exchange(revision_, map_->revision()) != map_->revision())
        reshaped();
}

void TilemapCollider::addShapes(std::vector<Shape>& shapes) const {
    for (const Bounds& box : mergeCells(cells()))
        shapes.push_back(Shape::box(box).transformed(cellsToWorld()));
}

void TilemapCollider::addOutline(std::vector<OutlineEdge>& edges) const {
    for (const OutlineEdge& edge : outlineCells(cells())) {
        const Affine toWorld = cellsToWorld();
        std::array corners{edge.before, edge.from, edge.to, edge.after};
        if (toWorld.determinant() < 0) // A mirror would put the solid on the right.
            std::ranges::reverse(corners);
        edges.push_back({toWorld.point(corners[0]), toWorld.point(corners[1]), toWorld.point(corners[2]),
                         toWorld.point(corners[3])});
    }
}

std::set<Vec2i> TilemapCollider::cells() const {
    // The map is tested first because `cellsToWorld` reads its cell size. A determinant of 0 means
    // that the cells are squashed flat and have no area, so none are given.
    if (!map_ || cellsToWorld().determinant() == 0)
        return {};
    const std::vector<Vec2i> filled = map_->cells();
    return {filled.begin(), filled.end()};
}

Affine TilemapCollider::cellsToWorld() const {
    // The cell size applies first: with cells of 0.5, the corner (3, 2) becomes (1.5, 1), and
    // `placement()` acts on that.
    return placement() * Affine::from({}, 0, map_->cellSize);
}

} // namespace korvanth
