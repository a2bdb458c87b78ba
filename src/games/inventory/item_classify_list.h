// The inventory's stacks, grouped by type. Within a group they keep the inventory's order.
#pragma once

#include "games/inventory/item_data.h"

namespace korvanth::InventorySystem {

struct ItemClassifyList {
    Stacks equipments;
    Stacks items;
    Stacks specials;
    Stacks tasks;

    int Count() const { return static_cast<int>(equipments.size() + items.size() + specials.size() + tasks.size()); }
    void Clear() { *this = {}; }
    /// Also gives each stack its position in `list` as its `dataID`.
    void Group(const Stacks& list);
    /// Null for a value that is none of the four types.
    const Stacks* ofType(ItemType type) const;
    Stacks FindListById(int id) const;
};

} // namespace korvanth::InventorySystem
