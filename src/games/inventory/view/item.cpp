/*
 * Keeps a slot's record, picture, count and tooltip together, and turns presses, releases and
 * clicks on it into changes of the grid. A press marks the slot as selected and as the ghost's
 * target. The release takes the item below the ghost and merges the two stacks or swaps them
 * through ItemGrid, which finds them by DataID. A right click fills the shared menu with actions
 * that call back into this slot.
 */
#include "games/inventory/view/item.h"

#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "games/inventory/item_grid.h"
#include "games/inventory/view/drag.h"
#include "games/inventory/view/inventory_manager.h"
#include "games/inventory/view/right_click_menu.h"
#include "games/inventory/view/tool_tip.h"

namespace korvanth::InventorySystem {
namespace {

const std::string spriteFolder = "ItemSprites/";

Sprite clearPicture() {
    return Sprite::load(spriteFolder + "alpha0");
}

} // namespace

void ItemBase::SetItem(const ItemData& record) {
    id = record.id;
    repeatable = record.repeatable;
    maxSum = record.maxSum;
    itemType = record.itemType;
    equipmentType = record.equipmentType;
    quality = record.level;
    name = record.tooltip.name;
}

void ItemBase::Clear() {
    // The qualified call stays in the base class, so clearing the base fields does not touch the
    // picture, count or tooltip that Item's SetItem sets.
    ItemBase::SetItem({.maxSum = 1, .itemType = ItemType::Item});
}

ItemData ItemBase::ToItemData() const {
    return {.repeatable = repeatable,
            .id = id,
            .maxSum = maxSum,
            .itemType = itemType,
            .level = quality,
            .equipmentType = equipmentType};
}

void Item::describe(Schema& schema) {
    ItemBase::describe(schema);
    KORVANTH_SETTINGS(schema, sumText, tooltip, id, sum);
}

// gridIndex counts across pages: with 20 slots to a page, index 43 is place 3 on its own page.
// maxShowSum must not be 0.
int Item::FixedGridIndex() const {
    return gridIndex % ItemGrid::Instance->maxShowSum;
}

void Item::SetItem(const ItemData& record) {
    ItemBase::SetItem(record);
    dataID_ = record.dataID;
    const Sprite picture = Sprite::find(spriteFolder + record.picName);
    showSprite(picture ? picture : clearPicture());
    showObjectOf(sumText, repeatable);
    // This adds to the sum already in the slot, so a reused slot must be cleared first: 3 left
    // over and a record of 5 would show 8. It also needs the new maxSum, which the base call above
    // has set.
    AddSum(record.num);
    if (tooltip)
        tooltip->displayData = record.tooltip;
}

// Takes away the slot's place in the grid but leaves the sum and the tooltip. Clear does the
// reverse: it empties those and keeps gridIndex.
void Item::SetNull() {
    ItemBase::Clear();
    gridIndex = -1;
    showSprite(clearPicture());
}

void Item::Clear() {
    ItemBase::Clear();
    sum = 0;
    showSprite({});
    showText(sumText, "");
    showObjectOf(sumText, false);
    if (tooltip)
        tooltip->displayData.Clear();
}

ItemData Item::ToItemData() const {
    ItemData record = ItemBase::ToItemData();
    record.dataID = dataID_;
    record.num = sum;
    record.picName = (sprite ? sprite : clearPicture()).name();
    if (tooltip)
        record.tooltip = tooltip->displayData;
    return record;
}

void Item::AddSum(int num) {
    // The result is at least 1 and otherwise at most maxSum: with a limit of 99, 95 plus 10 gives
    // 99, and 3 minus 5 gives 1.
    sum = std::max(1, std::min(sum + num, maxSum));
    showNumber(sumText, sum);
}

void Item::showSprite(Sprite picture) {
    sprite = std::move(picture);
    if (auto* image = object().component<Image>())
        image->sprite = sprite;
}

void Item::onPointerDown(const PointerEvent&) {
    if (IsNull())
        return;
    RightClickMenuManager::hideAny();
    InventoryManager::Instance->selectedItem = this;
    if (DragItem::Instance)
        DragItem::Instance->target = this;
}

void Item::onDrop(const PointerEvent& event) {
    if (DragItem::Instance && event.dragged)
        DragItem::Instance->target = event.dragged->component<Item>();
}

void Item::onPointerUp(const PointerEvent&) {
    // Comes before the early return, so the selection is given up even if the slot has become
    // empty or there is no ghost.
    letGo();
    DragItem* ghost = DragItem::Instance;
    if (IsNull() || !ghost)
        return;
    // Taken out of the ghost, so that one release cannot act on the same slot twice.
    const Item* below = std::exchange(ghost->prevTarget, nullptr);
    ghost->target = nullptr;
    // An empty slot below only brings the notice. An item below is merged with if possible and
    // swapped with otherwise. The slot itself, as after a press without a drag, changes nothing.
    if (below && below != this && below->IsNull())
        InventoryManager::notify("空格子放不下，拖到别的物品上才能合并或交换");
    else if (below && below != this && !mergeInto(*below))
        Swap(*below);
}

void Item::letGo() {
    // Only this slot's own selection is cleared; another slot may have been pressed since.
    if (InventoryManager* manager = InventoryManager::Instance; manager && manager->selectedItem.get() == this)
        manager->selectedItem = nullptr;
}

bool Item::mergeInto(const Item& item) {
    // The counts are the inventory's: what the slots show may be out of date, or cut off at the limit.
    ItemGrid& grid = *ItemGrid::Instance;
    const Stack from = grid.stackAt(DataID());
    const Stack to = grid.stackAt(item.DataID());
    // Different ids or a full target stack return false, and the caller then swaps the two.
    if (!from || !to || from->id != to->id || to->num >= to->maxSum)
        return false;
    // Moves no more than fits: 30 dragged onto 90 of 99 moves 9, leaving 21 and 99.
    const int moved = std::min(from->num, to->maxSum - to->num);
    if (moved < from->num)
        Log::info("{} tmp: {}", from->dataID, to->dataID);
    grid.ChangeItemSumByDataID(to->dataID, to->num + moved);
    return grid.RemoveItem(from->dataID, moved);
}

// The records trade places in the grid, not in the slots, so the current page has to be refreshed
// to show it.
void Item::Swap(const Item& item) {
    ItemGrid& grid = *ItemGrid::Instance;
    grid.SwapItemDataByDataID(DataID(), item.DataID());
    grid.Refresh(grid.page);
}

void Item::onPointerClick(const PointerEvent& event) {
    RightClickMenuManager* menu = RightClickMenuManager::Instance;
    if (event.button != Key::MouseRight || IsNull() || !menu)
        return;
    std::vector<RightClickAction> actions;
    if (itemType == ItemType::Equipment)
        actions.push_back({ClickMenu::Equip, {{this, &Item::Equipment}}});
    if (itemType == ItemType::Item)
        actions.push_back({ClickMenu::Use, {{this, &Item::Use}}});
    // Delete and Sell are offered for every type at first, also for types that are neither
    // equipment nor plain items.
    actions.push_back({ClickMenu::Delete, {{this, &Item::Delete}}});
    actions.push_back({ClickMenu::Sell, {{this, &Item::Sell}}});
    menu->SetListenter(actions);
    // Has to follow SetListenter, which hands over the list that contains Sell.
    if (itemType == ItemType::Equipment)
        menu->RemoveListenter(ClickMenu::Sell, {this, &Item::Sell});
    // The point is converted to the canvas's space, and the menu opens with its left top corner
    // there. The tooltip, its canvas and the menu's root must be set, as they are used without a
    // test.
    menu->Show(InventoryManager::GetPositionByRoughEdge(tooltip->canvas->screenToLocal(event.position), *menu->root,
                                                        RoughEdge::RightBottom));
}

void Item::Use() {
    Log::info("{}is this work?", name);
    // Only this id is used up, one piece at a time; using another item just writes the log line.
    if (id == ItemBag::appleId)
        ItemGrid::Instance->RemoveItem(DataID(), 1);
}

void Item::Equipment() {
    if (itemType != ItemType::Equipment)
        return;
    Log::info("装备了{}", name);
    InventoryManager::notify("装备了" + name);
}

void Item::Delete() {
    ItemGrid::Instance->RemoveItem(DataID());
}

void Item::Sell() {
    // Logged before Delete, while the slot still holds the name.
    Log::info("出售了{}道具", name);
    Delete();
}

} // namespace korvanth::InventorySystem
