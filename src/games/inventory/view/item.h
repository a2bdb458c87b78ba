// One slot of the inventory's page. It shows a stack, merges or swaps it with the slot that it is dragged onto, and
// offers the right-click menu.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer_listener.h"
#include "games/inventory/item_data.h"

namespace korvanth {
class Text;
}

namespace korvanth::InventorySystem {

class ToolTip;

/// What any view of an item knows of it.
class ItemBase : public Component {
public:
    /// The item's, not the component's.
    int id = 0;
    std::string name;
    ItemType itemType = ItemType::Item;
    EquipmentType equipmentType = EquipmentType::None;
    ItemLevel quality = ItemLevel::None;
    bool repeatable = false;
    int maxSum = 1;

    void start() override { OnStart(); }

    virtual void OnStart() {}
    virtual void SetItem(const ItemData& record);
    virtual void Clear();
    virtual ItemData ToItemData() const;
};

class Item : public ItemBase, public PointerListener {
public:
    Ref<Text> sumText;
    Ref<ToolTip> tooltip;
    /// The count shown.
    int sum = 0;
    Sprite sprite;
    /// The stack's position among those of its type, or -1.
    int gridIndex = -1;

    void describe(Schema& schema) override;
    void onDisable() override { letGo(); }
    void onDrop(const PointerEvent& event) override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;

    bool IsNull() const { return gridIndex < 0; }
    /// The slot's number on the page.
    int FixedGridIndex() const;
    /// The stack's position in the inventory, or -1.
    int DataID() const { return IsNull() ? -1 : dataID_; }

    void SetItem(const ItemData& record) override;
    void SetNull();
    void Clear() override;
    ItemData ToItemData() const override;
    void AddSum(int num);
    void Swap(const Item& item);

    // The entries of the right-click menu
    void Use();
    void Equipment();
    void Delete();
    void Sell();

private:
    void showSprite(Sprite picture);
    void letGo();
    /// False when the other slot's stack takes nothing of this one.
    bool mergeInto(const Item& item);

    int dataID_ = 0;
};

} // namespace korvanth::InventorySystem
