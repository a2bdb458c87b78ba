// Holds the item definitions, with their texts, and finds them by id.
#pragma once

#include "engine/scene/component.h"
#include "games/inventory/item_data.h"

namespace korvanth::InventorySystem {

class ItemDataController : public Component {
public:
    struct AllItemData {
        std::vector<ItemData> weapons;
        std::vector<ItemData> items;
        std::vector<ItemData> specials;
        std::vector<ItemData> tasks;
    };

    static inline Ref<ItemDataController> Instance;

    /// Empty if any of the files has a fault.
    AllItemData loadedItemData;
    /// Those of the file that was read last.
    std::vector<TooltipData> tooltips;

    void onCreate() override;

    const std::vector<ItemData>& WeaponsData() const { return loadedItemData.weapons; }
    const std::vector<ItemData>& ItemsData() const { return loadedItemData.items; }
    const std::vector<ItemData>& SpecialsData() const { return loadedItemData.specials; }
    const std::vector<ItemData>& TasksData() const { return loadedItemData.tasks; }

    /// The definitions among which an id belongs, or null.
    const std::vector<ItemData>* GetDataRange(int id) const;
    /// Null for an unknown id.
    const ItemData* find(int id) const;
    /// Throws for an unknown id.
    const ItemData& FindItemDataWithId(int id) const;

private:
    std::vector<ItemData> load(const std::string& resource, const std::string& tooltipPath);
};

} // namespace korvanth::InventorySystem
