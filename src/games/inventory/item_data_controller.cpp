/*
 * Loads item definitions from resources, joins them with their texts, and answers lookups by id. A
 * lookup first picks the list from the thousand that the id falls in, then searches that list from
 * the front. The surviving instance loads everything on creation, so lookups have to come after
 * that.
 */
#include "games/inventory/item_data_controller.h"

#include "engine/system/log.h"
#include "games/inventory/data_loader.h"
#include "games/inventory/singleton.h"

namespace korvanth::InventorySystem {

void ItemDataController::onCreate() {
    if (!keepFirst(*this))
        return;
    // Filled locally and moved over only after both loads, so an exception in the second does not
    // leave the first half in place.
    AllItemData loaded;
    loaded.weapons = load("ItemMes_Weapons", PathController::CHN::CHS::EquipmentsTooltipSaveFile());
    loaded.items = load("ItemMes_Items", PathController::CHN::CHS::ItemTooltipSaveFile());
    loadedItemData = std::move(loaded);
}

std::vector<ItemData> ItemDataController::load(const std::string& resource, const std::string& tooltipPath) {
    std::vector<ItemData> items = DataLoader::LoadItemData(resource);
    tooltips = DataLoader::LoadToolTipData(tooltipPath);
    // Texts pair with items by position, up to the shorter list. SetTooltip then compares ids and
    // skips a pair that disagrees.
    for (std::size_t i = 0; i < std::min(items.size(), tooltips.size()); ++i)
        items[i].SetTooltip(tooltips[i]);
    return items;
}

const std::vector<ItemData>* ItemDataController::GetDataRange(int id) const {
    switch (typeOfId(id)) {
    case ItemType::Equipment:
        return &WeaponsData();
    case ItemType::Item:
        return &ItemsData();
    case ItemType::Special:
        return &SpecialsData();
    case ItemType::Task:
        return &TasksData();
    }
    Log::info("Aim Type Error!");
    return nullptr;
}

const ItemData* ItemDataController::find(int id) const {
    const std::vector<ItemData>* range = GetDataRange(id);
    if (!range)
        return nullptr;
    const auto found = std::ranges::find(*range, id, &ItemData::id);
    // The pointer leads into the loaded vector, so it holds only while that vector is unchanged.
    return found == range->end() ? nullptr : &*found;
}

const ItemData& ItemDataController::FindItemDataWithId(int id) const {
    if (const ItemData* definition = find(id))
        return *definition;
    throw std::runtime_error(fmt::format("Can't Find id = {}'s item mes", id));
}

} // namespace korvanth::InventorySystem
