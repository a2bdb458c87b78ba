/*
 * Keeps the inventory's ordered list of stacks and applies additions, removals and swaps to it. A
 * change in the number or order of stacks is followed by regrouping, which renumbers the stacks
 * and updates the bag's fill count. Removals and the add of the ItemBag interface also redraw,
 * while the AddItem functions, swaps and direct count changes leave that to the caller. The bag
 * has to be assigned before any of this runs, and adding by id needs the ItemDataController
 * instance.
 */
#include "games/inventory/item_grid.h"

#include "engine/scene/schema.h"
#include "games/inventory/item_data_controller.h"
#include "games/inventory/singleton.h"
#include "games/inventory/view/item.h"
#include "games/inventory/view/item_background.h"
#include "games/inventory/xml.h"

namespace korvanth::InventorySystem {

void BagGear::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, count, fieldCount);
}

void ItemGrid::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, maxShowSum, equipBag, itemPos, itemList, page);
    KORVANTH_OPERATIONS(schema, &ItemGrid::NextPage, &ItemGrid::PrevPage, &ItemGrid::Save, &ItemGrid::loadLatest);
    schema.operation("ShowItems", [](ItemGrid& self, int typeIndex) { self.ShowItems(typeIndex); });
    schema.property("CurrentItemDataSum", &ItemGrid::CurrentItemDataSum);
}

void ItemGrid::onCreate() {
    if (!keepFirst(*this))
        return;
    // Reached only by the grid that stays; a duplicate has already returned and does not plug
    // itself in.
    Seams::get().bag.plug(*this, *this);
    if (itemList.empty())
        for (const ItemBackground* background : itemPos)
            itemList.emplace_back(background->item());
}

void ItemGrid::add(int itemId) {
    AddItem(itemId, 1);
    redraw();
}

int ItemGrid::count(int itemId) const {
    const Stacks stacks = loadedItems_.FindListById(itemId);
    return stacks.empty() ? 0 : stacks.front()->num;
}

bool ItemGrid::use(int itemId) {
    const Stacks stacks = loadedItems_.FindListById(itemId);
    // Takes one from the item's first stack. When that was the last one, RemoveItem drops the
    // whole stack.
    return !stacks.empty() && stacks.front()->num >= 1 && RemoveItem(stacks.front()->dataID, 1);
}

Stack ItemGrid::stackAt(int dataId) const {
    return dataId >= 0 && dataId < CurrentItemDataSum() ? allItemData_[static_cast<std::size_t>(dataId)] : nullptr;
}

const Stacks* ItemGrid::GetListByItemType(ItemType type) const {
    const Stacks* list = loadedItems_.ofType(type);
    if (!list)
        Log::info("type error!");
    return list;
}

bool ItemGrid::CheckFull(const ItemData& record) const {
    if (CheckFull())
        return true;
    const Stacks stacks = record.repeatable ? loadedItems_.FindListById(record.id) : Stacks();
    // The bag has a free slot at this point, so an item without stacks to count can at least be
    // started. AddItem asks again before opening each stack.
    if (stacks.empty())
        return false;
    std::int64_t wanted = record.num;
    for (const Stack& stack : stacks)
        wanted += stack->num;
    // Compares the room in present stacks and free slots with the total wanted. With a limit of
    // 10, stacks of 10 and 4 and one free slot, the room is 30: adding 15 makes 29 and fits,
    // adding 17 makes 31 and is refused.
    return record.maxSum * (std::ssize(stacks) + equipBag->RemainSlot()) < wanted;
}

ItemData ItemGrid::AddItem(int id, int num) {
    ItemData record = ItemDataController::Instance->FindItemDataWithId(id);
    record.num = num;
    return AddItem(std::move(record));
}

// With a limit of 10, one stack of 7 and two free slots, adding 15 of a repeatable item puts 3 on
// the stack, opens stacks of 10 and 2, and returns a num of 0.
ItemData ItemGrid::AddItem(ItemData record) {
    if (CheckFull(record)) {
        Log::info("Inventory is full!");
        return record;
    }
    for (const Stack& stack : allItemData_)
        if (const int taken = std::min(record.num, stack->maxSum - stack->num); stack->id == record.id && taken > 0) {
            stack->num += taken;
            record.num -= taken;
        }
    for (ItemData next = record; record.num > 0; record.num -= next.num) {
        next.num = std::min(record.maxSum, record.num);
        // Leaving here skips the loop's subtraction, so the returned num still includes the amount
        // that was refused.
        if (CheckFull(next))
            break;
        append(next);
    }
    return record;
}

void ItemGrid::AddItemWithoutCheck(const ItemData& record) {
    if (CheckFull())
        Log::info("Inventory Full");
    else
        append(record);
}

bool ItemGrid::RemoveItem(const Stack& record) {
    // Compares pointers, not contents. A null, as stackAt gives for a bad position, matches
    // nothing and yields false.
    const auto found = std::ranges::find(allItemData_, record);
    if (found == allItemData_.end())
        return false;
    allItemData_.erase(found);
    regroup();
    redraw();
    return true;
}

bool ItemGrid::RemoveItem(int dataId, int num) {
    const Stack stack = stackAt(dataId);
    if (!stack || num >= stack->num)
        return RemoveItem(stack);
    stack->num -= num;
    redraw();
    return true;
}

void ItemGrid::SwapItemDataByDataID(int id1, int id2) {
    if (!stackAt(id1) || !stackAt(id2))
        return;
    std::iter_swap(allItemData_.begin() + id1, allItemData_.begin() + id2);
    regroup();
}

void ItemGrid::ChangeItemSumByDataID(int id, int sum) {
    if (const Stack stack = stackAt(id))
        stack->num = sum;
}

void ItemGrid::append(const ItemData& record) {
    // The clone makes the new stack independent of the caller's record, which AddItem reuses for
    // the next stack.
    allItemData_.push_back(record.Clone());
    regroup();
}

void ItemGrid::regroup() {
    // The fill count has to follow the list, because CheckFull and RemainSlot read it rather than
    // the list itself.
    equipBag->fieldCount = CurrentItemDataSum();
    loadedItems_.Group(allItemData_);
}

} // namespace korvanth::InventorySystem
