// Knows where every running collider is. Each layer has a grid of its own that catches up with changes only when
// queries ask for that layer often enough to pay for it: a swarm of bullets that nobody looks for is never sorted into
// cells, and one that a single listener looks at once a step is looked through rather than sorted.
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
    /// Once for each physics step: the reads of the step before decide how each layer keeps up with its changes.
    void beginStep();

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
    /// A layer that is read this often in a step has its changes filed, and otherwise looked through at each read.
    /// Filing a collider costs about as much as looking at it this many times.
    static constexpr int readsWorthFiling = 4;

    struct LayerIndex {
        /// Those that have changed since they were filed, or were never filed. Their entries in the grid are stale.
        Roster<Collider> unindexed{&Collider::placeAmongUnindexed_};
        SpatialGrid grid;
        int readsThisStep = 0;
        /// Whether it was read at least `readsWorthFiling` times in the step before.
        bool busy = false;
    };

    static bool isFiled(const Collider& collider) { return collider.placeAmongUnindexed_ < 0; }
    /// Counts the read, and says whether the layer's grid holds all of it, filing its changes if it is worth that.
    bool isUpToDate(LayerIndex& layer);
    void catchUp(LayerIndex& layer);
    /// Visits the filed colliders in the grid and the changed ones one by one. Out of line, so that the usual way
    /// through a query stays short.
    template <class Visitor>
    [[gnu::noinline]] void lookThrough(const LayerIndex& layer, const Bounds& area, Visitor visit);
    /// Files a collider that asks a query of its own, while its shapes are at hand, if its layer files its changes.
    void fileAsking(const Collider& collider) {
        if (!isFiled(collider) && layers_[collider.indexedLayer_.index].busy)
            file(collider);
    }
    void file(const Collider& collider);
    template <class Accept>
    void collect(const Shape& shape, LayerMask layers, Accept accept);
    /// Most colliders that ask after a mere move find nothing near, and then their piece is not worked out at all: the
    /// pieces near a little more than its shifted bounds are gathered first, and only if there are any is it worked
    /// out and are they held against it as usual.
    template <class Accept>
    std::span<Collider* const> overlappingShifted(const Collider& collider, LayerMask layers, Accept accept);
    /// Most queries find one collider or none, and then there is nothing to sort.
    std::span<Collider* const> sortFound() {
        if (found_.size() > 1)
            sortMany();
        return found_;
    }
    void sortMany();

    std::array<LayerIndex, 32> layers_;
    LayerMask usedLayers_{0};
    /// Kept between calls, so that a query allocates nothing.
    std::vector<Collider*> found_;
    std::vector<std::pair<Collider*, const Shape*>> near_;
};

template <class Visitor>
void ColliderIndex::forEachNear(const Bounds& area, LayerMask layers, Visitor visit) {
    for (auto left = layers.bits & usedLayers_.bits; left != 0; left &= left - 1) {
        LayerIndex& layer = layers_[std::countr_zero(left)];
        if (isUpToDate(layer))
            layer.grid.forEachNear(area, visit);
        else
            lookThrough(layer, area, visit);
    }
}

inline bool ColliderIndex::isUpToDate(LayerIndex& layer) {
    ++layer.readsThisStep;
    if (layer.unindexed.members().empty())
        return true;
    if (!layer.busy && layer.readsThisStep < readsWorthFiling)
        return false;
    catchUp(layer);
    return true;
}

template <class Visitor>
void ColliderIndex::lookThrough(const LayerIndex& layer, const Bounds& area, Visitor visit) {
    layer.grid.forEachNear(area, [&](Collider& collider, const Shape& piece) {
        if (isFiled(collider))
            visit(collider, piece);
    });
    for (Collider* changed : layer.unindexed.members())
        if (changed->mayOverlap(area))
            for (const Shape& piece : changed->shapes())
                if (piece.bounds().overlaps(area))
                    visit(*changed, piece);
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
    fileAsking(collider);
    const auto others = [&](const Collider& other) { return &other != &collider && accept(other); };
    if (collider.isShifted())
        return overlappingShifted(collider, layers, others);
    for (const Shape& shape : collider.shapes())
        collect(shape, layers, others);
    return sortFound();
}

template <class Accept>
std::span<Collider* const> ColliderIndex::overlappingShifted(const Collider& collider, LayerMask layers,
                                                             Accept accept) {
    near_.clear();
    forEachNear(collider.shiftedBounds(), layers, [&](Collider& candidate, const Shape& piece) {
        if (accept(candidate))
            near_.emplace_back(&candidate, &piece);
    });
    if (near_.empty())
        return found_;
    // Only the asking collider is worked out here, which moves no piece that was gathered.
    for (const Shape& shape : collider.shapes()) {
        const Bounds area = shape.bounds();
        for (const auto& [candidate, piece] : near_)
            if (piece->bounds().overlaps(area) && overlap(shape, *piece))
                found_.push_back(candidate);
    }
    return sortFound();
}

} // namespace korvanth
