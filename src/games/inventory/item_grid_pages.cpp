/*
 * Shows a window of the current type's list in the slots and moves it page by page. Each turn or
 * refresh ends in ShowItems, which stores page and type before filling the slots.
 */
#include "actors/level_access.h"
#include "games/inventory/item_grid.h"
#include "games/inventory/view/item.h"

namespace korvanth::InventorySystem {

void ItemGrid::ShowItems(ItemType type, int shownPage) {
    page = shownPage;
    ClearPanle();
    currentType = type;
    const Stacks* list = GetCurrentList();
    // With 35 slots, page 2 starts at index 35. Slots past the end of the list, or on a page below
    // 1, are set to null.
    for (int index = maxShowSum * (page - 1); Item * slot : itemList) {
        if (list && index >= 0 && index < std::ssize(*list)) {
            slot->SetItem(*(*list)[static_cast<std::size_t>(index)]);
            slot->gridIndex = index;
        } else {
            slot->SetNull();
        }
        ++index;
    }
}

void ItemGrid::ClearPanle() {
    for (Item* slot : itemList)
        slot->Clear();
}

void ItemGrid::redraw() {
    // The last stack of the last page may just have gone.
    Refresh(std::min(page, GetPageSum()));
    refreshInterface();
}

void ItemGrid::turnTo(int wanted) {
    if (const int next = std::clamp(wanted, 1, GetPageSum()); next != page)
        Refresh(next);
}

int ItemGrid::GetPageSum() const {
    const Stacks* list = GetCurrentList();
    const int stacks = list ? static_cast<int>(list->size()) : 0;
    // Rounds up: 36 stacks at 35 a page give 2. An empty list still has one page, which keeps the
    // range of the clamp in turnTo valid.
    return std::max(1, (stacks + maxShowSum - 1) / maxShowSum);
}

Item* ItemGrid::FindItemByGridIndex(int gridIndex) const {
    if (gridIndex < 0)
        return nullptr;
    for (Item* slot : itemList)
        if (slot->FixedGridIndex() == gridIndex % maxShowSum)
            return slot;
    return nullptr;
}

} // namespace korvanth::InventorySystem
