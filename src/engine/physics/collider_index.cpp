#include "engine/physics/collider_index.h"

#include "engine/scene/object.h"

namespace korvanth {

void ColliderIndex::add(Collider& collider) {
    collider.indexedLayer_ = collider.object().layer();
    usedLayers_ = usedLayers_ | LayerMask::of(collider.indexedLayer_);
    markChanged(collider);
}

void ColliderIndex::remove(Collider& collider) {
    LayerIndex& layer = layers_[collider.indexedLayer_.index];
    layer.unindexed.remove(collider);
    collider.firstGridEntry_ = layer.grid.replace(collider.firstGridEntry_, collider, {});
}

void ColliderIndex::beginStep() {
    for (auto left = usedLayers_.bits; left != 0; left &= left - 1) {
        LayerIndex& layer = layers_[std::countr_zero(left)];
        layer.busy = layer.readsThisStep >= readsWorthFiling;
        layer.readsThisStep = 0;
    }
}

void ColliderIndex::catchUp(LayerIndex& layer) {
    layer.unindexed.drain([&](Collider& collider) {
        collider.firstGridEntry_ = layer.grid.replace(collider.firstGridEntry_, collider, collider.shapes());
    });
}

// A layer that is seldom read stays unsorted, as it would without this. The order in which colliders are filed decides
// nothing that a query returns.
void ColliderIndex::file(const Collider& collider) {
    LayerIndex& layer = layers_[collider.indexedLayer_.index];
    // Only the index's own notes on the collider change.
    auto& filed = const_cast<Collider&>(collider);
    layer.unindexed.remove(filed);
    filed.firstGridEntry_ = layer.grid.replace(filed.firstGridEntry_, filed, collider.shapes());
}

void ColliderIndex::sortMany() {
    std::ranges::sort(found_, {}, &Collider::id);
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
}

} // namespace korvanth
