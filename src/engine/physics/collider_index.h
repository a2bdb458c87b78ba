// Knows where every running collider is. Each layer has a grid of its own that catches up with changes only when a
// query asks for that layer, so a swarm of bullets that nobody looks for is never sorted into cells.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/roster.h"
#include "engine/physics/spatial_grid.h"

#include <bit>

namespace korvanth {

/// The layers are not looked at here: the index never visits those that a filter leaves out.
inline bool passes(const Collider& collider, const ContactFilter& filter) {
    return filter.includeTriggers || !collider.isTrigger();
}

/// Copies as many as fit, and returns their number.
inline std::size_t copyInto(std::span<Collider*> buffer, std::span<Collider* const> found) {
    const std::size_t count = std::min(buffer.size(), found.size());
    std::copy_n(found.begin(), count, buffer.begin());
    return count;
}

class ColliderIndex {
public:
    void add(Collider& collider);
    void remove(Collider& collider);
    void markChanged(Collider& collider) { layers_[collider.indexedLayer_.index].unindexed.add(collider); }

    /// Calls `visit(collider, shape)` for each piece on those layers whose bounds overlap the area.
    template <class Visitor>
    void forEachNear(const Bounds& area, LayerMask layers, Visitor visit);

    /// The colliders that overlap a shape, or another collider, and that `accept(collider)` lets through, oldest first.
    /// The result lasts until the next query.
    template <class Accept>
    std::span<Collider* const> overlapping(const Shape& shape, LayerMask layers, Accept accept);
    template <class Accept>
    std::span<Collider* const> overlapping(const Collider& collider, LayerMask layers, Accept accept);
    std::span<Collider* const> overlapping(const auto& subject, const ContactFilter& filter) {
        return overlapping(subject, filter.layers, [&](const Collider& other) { return passes(other, filter); });
    }

private:
    struct LayerIndex {
        Roster<Collider> unindexed{&Collider::placeAmongUnindexed_};
        SpatialGrid grid;
        /// Whether a query has read this layer yet.
        bool read = false;
    };

    void catchUp(LayerIndex& layer);
    /// Files a collider that has just worked out its shapes for a query of its own, so that the next catch-up of its
    /// layer need not work them out again.
    void fileAsking(const Collider& collider);
    template <class Accept>
    void collect(const Shape& shape, LayerMask layers, Accept accept);
    std::span<Collider* const> sortFound();

    std::array<LayerIndex, 32> layers_;
    LayerMask usedLayers_{0};
    // Kept between calls, so that a query allocates nothing.
    std::vector<Shape> askingShapes_;
    std::vector<Shape> indexedShapes_;
    std::vector<Collider*> found_;
};

template <class Visitor>
void ColliderIndex::forEachNear(const Bounds& area, LayerMask layers, Visitor visit) {
    for (auto left = layers.bits & usedLayers_.bits; left != 0; left &= left - 1) {
        LayerIndex& layer = layers_[std::countr_zero(left)];
        layer.read = true;
        if (!layer.unindexed.members().empty())
            catchUp(layer);
        layer.grid.forEachNear(area, visit);
    }
}

template <class Accept>
void ColliderIndex::collect(const Shape& shape, LayerMask layers, Accept accept) {
    forEachNear(shape.bounds(), layers, [&](Collider& candidate, const Shape& piece) {
        if (accept(candidate) && overlap(shape, piece))
            found_.push_back(&candidate);
    });
}

template <class Accept>
std::span<Collider* const> ColliderIndex::overlapping(const Shape& shape, LayerMask layers, Accept accept) {
    found_.clear();
    collect(shape, layers, accept);
    return sortFound();
}

template <class Accept>
std::span<Collider* const> ColliderIndex::overlapping(const Collider& collider, LayerMask layers, Accept accept) {
    found_.clear();
    askingShapes_.clear();
    collider.addShapes(askingShapes_);
    fileAsking(collider);
    for (const Shape& shape : askingShapes_)
        collect(shape, layers, [&](const Collider& other) { return &other != &collider && accept(other); });
    return sortFound();
}

} // namespace korvanth
