// The inventory: one ordered list of stacks, limited by a bag, shown a page of one type at a time and saved as XML.
// It is the bag that the survival shell puts pickups into.
#pragma once

#include "engine/scene/component.h"
#include "gameflow/seams.h"
#include "games/inventory/item_classify_list.h"

namespace korvanth {
struct XmlElement;
}

namespace korvanth::InventorySystem {

class Item;
class ItemBackground;

class BagGear : public Component {
public:
    /// In stacks: the capacity, and how much of it is in use.
    int count = 1;
    int fieldCount = 0;

    void describe(Schema& schema) override;

    bool IsFull() const { return fieldCount >= count; }
    int RemainSlot() const { return count - fieldCount; }
};

class ItemGrid : public Component, public ItemBag {
public:
    static inline Ref<ItemGrid> Instance;

    /// Slots on a page.
    int maxShowSum = 35;
    Ref<BagGear> equipBag;
    std::vector<Ref<ItemBackground>> itemPos;
    /// If left empty, the slots on the backgrounds.
    std::vector<Ref<Item>> itemList;
    /// From 1.
    int page = 1;
    ItemType currentType = ItemType::Equipment;

    void describe(Schema& schema) override;
    void onCreate() override;
    void start() override { ShowItems(ItemType::Equipment, page); }

    void add(int itemId) override;
    int count(int itemId) const override;
    bool use(int itemId) override;

    // Stacks. A position is a stack's `dataID`; one outside the list changes nothing.

    const Stacks& AllItemData() const { return allItemData_; }
    const ItemClassifyList& loadedItems() const { return loadedItems_; }
    const Stacks& EquipmentList() const { return loadedItems_.equipments; }
    const Stacks& ItemList() const { return loadedItems_.items; }
    const Stacks& SpecailList() const { return loadedItems_.specials; }
    const Stacks& TaskList() const { return loadedItems_.tasks; }
    int CurrentItemDataSum() const { return static_cast<int>(allItemData_.size()); }
    int LoadedItemSum() const { return loadedItems_.Count(); }
    /// Each of these gives null where there is no such stack or type.
    Stack stackAt(int dataId) const;
    const Stacks* GetListByItemType(ItemType type) const;
    const Stacks* GetListByItemId(int id) const { return GetListByItemType(typeOfId(id)); }
    const Stacks* GetCurrentList() const { return GetListByItemType(currentType); }

    /// Tops up the item's stacks, then opens new ones. The `num` of the result is what found no room.
    ItemData AddItem(ItemData record);
    ItemData AddItem(int id, int num);
    /// As a new stack, whatever its count and the other stacks.
    void AddItemWithoutCheck(const ItemData& record);
    /// A full bag has room for nothing, not even on a stack that is short of its limit.
    bool CheckFull(const ItemData& record) const;
    bool CheckFull() const { return equipBag->IsFull(); }

    bool RemoveItem(const Stack& record);
    bool RemoveItem(int dataId) { return RemoveItem(stackAt(dataId)); }
    /// Takes the whole stack when it has no more than that.
    bool RemoveItem(int dataId, int num);
    void SwapItemDataByDataID(int id1, int id2);
    void ChangeItemSumByDataID(int id, int sum);

    // Pages

    void ShowItems(ItemType type, int shownPage);
    void ShowItems(int typeIndex) { ShowItems(static_cast<ItemType>(typeIndex), 1); }
    void Refresh(int shownPage = 1) { ShowItems(currentType, shownPage); }
    void ClearPanle();
    void NextPage() { turnTo(page + 1); }
    void PrevPage() { turnTo(page - 1); }
    int CurrntPage() const { return page; }
    int GetPageSum() const;
    Item* FindItemByGridIndex(int gridIndex) const;

    // The document `test.xml` in the data folder. A fault throws, and leaves file and inventory as they were.

    /// Appends a block to the document, and returns it.
    XmlElement Save() const;
    void Load(const XmlElement& block);
    void Load(const std::vector<ItemData>& records);
    /// Loads the block that was saved last, if there is one.
    void loadLatest();

private:
    void append(const ItemData& record);
    void regroup();
    /// The page, and the counters of the HUD.
    void redraw();
    void turnTo(int wanted);

    Stacks allItemData_;
    ItemClassifyList loadedItems_;
};

} // namespace korvanth::InventorySystem
