// Gives every tile of the tile map on its object a box. Queries meet a few merged boxes, and bodies slide along one
// unbroken outline, so nothing catches on the seams. Tiles that are set or cleared count from the next update.
#pragma once

#include "engine/physics/collider.h"

#include <set>

namespace korvanth {

class Tilemap;

class TilemapCollider : public Collider {
public:
    /// The tile map changes its cells without a word to the collider, which hears of it only in its next update.
    TilemapCollider() : Collider(false) {}

    void onCreate() override;
    void update() override;

    void addShapes(std::vector<Shape>& shapes) const override;
    void addOutline(std::vector<OutlineEdge>& edges) const override;

private:
    std::set<Vec2i> cells() const;
    Affine cellsToWorld() const;

    Ref<Tilemap> map_;
    int revision_ = 0;
};

} // namespace korvanth
