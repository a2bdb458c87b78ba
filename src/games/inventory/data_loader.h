// Reads the item database and the tooltip files. Both are XML whose child elements count by position, not by name.
// Any fault in a file throws.
#pragma once

#include "games/inventory/item_data.h"

namespace korvanth::InventorySystem {

/// Where the item texts lie below the application's data folder.
namespace PathController {
std::string DataDirectory();
namespace CHN {
std::string Directory();
namespace CHS {
std::string Directory();
std::string TooltipSaveDirection();
std::string EquipmentsTooltipSaveFile();
std::string ItemTooltipSaveFile();
} // namespace CHS
} // namespace CHN
} // namespace PathController

namespace DataLoader {
/// The definitions in a built-in resource, without their texts.
std::vector<ItemData> LoadItemData(const std::string& fileName);
std::vector<TooltipData> LoadToolTipData(const std::string& path);
} // namespace DataLoader

} // namespace korvanth::InventorySystem
