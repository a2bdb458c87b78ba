/*
 * Sorts a flat list of stacks into four lists by type and searches them by id. One mapping from
 * type to list serves both grouping and lookup. The lists share their records with the source, so
 * grouping also writes positions into the source's stacks.
 */
#include "games/inventory/item_classify_list.h"

#include "engine/system/log.h"

namespace korvanth::InventorySystem {
namespace {

Stacks ItemClassifyList::*groupOf(ItemType type) {
    static constexpr std::array groups{&ItemClassifyList::equipments, &ItemClassifyList::items,
                                       &ItemClassifyList::specials, &ItemClassifyList::tasks};
    // Types count from 1: Task (4) gives index 3. A type of 0 wraps to the largest size_t, so the
    // one bound check below rejects it just as it rejects 5.
    const std::size_t index = static_cast<std::size_t>(type) - 1;
    return index < groups.size() ? groups[index] : nullptr;
}

} // namespace

void ItemClassifyList::Group(const Stacks& list) {
    Clear();
    for (int position = 0; const Stack& stack : list) {
        stack->dataID = position++;
        if (const auto group = groupOf(stack->itemType))
            (this->*group).push_back(stack);
        else
            Log::info("{}'s Type Error!\n Id:{}", stack->tooltip.name, stack->id);
    }
}

const Stacks* ItemClassifyList::ofType(ItemType type) const {
    const auto group = groupOf(type);
    return group ? &(this->*group) : nullptr;
}

Stacks ItemClassifyList::FindListById(int id) const {
    Stacks found;
    if (const Stacks* group = ofType(typeOfId(id)))
        std::ranges::copy_if(*group, std::back_inserter(found), [id](const Stack& stack) { return stack->id == id; });
    else
        Log::info("ItemType Error!");
    return found;
}

} // namespace korvanth::InventorySystem
