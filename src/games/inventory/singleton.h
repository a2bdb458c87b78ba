// The rule of the inventory's singletons: the first becomes the `Instance`, and a later one removes itself.
#pragma once

namespace korvanth::InventorySystem {

/// Says whether `candidate` is the one that stays.
template <class T>
bool keepFirst(T& candidate) {
    if (T::Instance) {
        candidate.destroy();
        return false;
    }
    T::Instance = &candidate;
    return true;
}

} // namespace korvanth::InventorySystem
