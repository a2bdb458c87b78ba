/*
 * Builds the paths of the localized texts and turns two kinds of XML into plain records. Item
 * definitions come from a built-in resource and tooltips from a file on disk, but both loaders
 * work alike: they parse the root under its expected name, then make one record from each child.
 * The records are returned by value, and nothing is cached between calls.
 */
#include "games/inventory/data_loader.h"

#include "engine/system/application.h"
#include "engine/system/files.h"
#include "engine/system/text.h"
#include "games/inventory/xml.h"

#include <fmt/core.h>

namespace korvanth::InventorySystem {
namespace {

/// A tooltip holds three short texts; thousands of items stay far below this.
constexpr std::size_t maxTooltipSize = std::size_t{4} << 20;

// Children are read by position: 0 repeatable, 1 level, 2 equipment type, 3 maxSum, 4 picture
// name. The fields below follow the order of the struct instead, as designated initializers must,
// so the indices look shuffled. Reordering the children in the XML would silently change their
// meaning or make parsing fail.
ItemData readDefinition(const XmlElement& element) {
    ItemData item{.repeatable = xml::parseFlag(element.childText(0)),
                  .id = parseInt(element.attribute("ID")),
                  .num = 1,
                  .maxSum = parseInt(element.childText(3)),
                  .itemType = EnumParse::ToItemType(element.attribute("type")),
                  .level = EnumParse::ToItemLevel(element.childText(1)),
                  .equipmentType = EnumParse::ToEquipmentType(element.childText(2)),
                  .picName = element.childText(4)};
    // Stacks that hold nothing would fill the whole bag at the first pickup.
    if (item.maxSum < 1)
        throw std::runtime_error(fmt::format("the maxSum of item {} is below 1", item.id));
    return item;
}

} // namespace

// The root on which the other paths build, each adding its own part to the one above it.
std::string PathController::DataDirectory() {
    return Application::dataFolder() + "/InventorySystem/WrenvaleGame";
}

std::string PathController::CHN::Directory() {
    return DataDirectory() + "/Localization/CHN";
}

std::string PathController::CHN::CHS::Directory() {
    return CHN::Directory() + "/CHS";
}

// Directory() here is the one in CHS, the innermost namespace, not its namesake in CHN.
std::string PathController::CHN::CHS::TooltipSaveDirection() {
    return Directory() + "/Tooltip";
}

std::string PathController::CHN::CHS::EquipmentsTooltipSaveFile() {
    return TooltipSaveDirection() + "/Tooltip_Equipments_CHS.tooltip";
}

// The full result is the data folder followed by
// /InventorySystem/WrenvaleGame/Localization/CHN/CHS/Tooltip/Tooltip_Items_CHS.tooltip.
std::string PathController::CHN::CHS::ItemTooltipSaveFile() {
    return TooltipSaveDirection() + "/Tooltip_Items_CHS.tooltip";
}

// One bad definition throws out of the loop, so a caller gets the complete list or none of it.
std::vector<ItemData> DataLoader::LoadItemData(const std::string& fileName) {
    const XmlElement root = XmlElement::parse(xml::readResource(fileName), "ItemMes");
    std::vector<ItemData> items;
    for (const XmlElement& element : root.children)
        items.push_back(readDefinition(element));
    return items;
}

std::vector<TooltipData> DataLoader::LoadToolTipData(const std::string& path) {
    // The limit passed to the read is 4 << 20, or 4,194,304 bytes.
    const XmlElement root = XmlElement::parse(files::read(Application::placeOf(path), maxTooltipSize), "TooltipData");
    std::vector<TooltipData> tooltips;
    for (const XmlElement& element : root.children)
        tooltips.push_back({.id = parseInt(element.attribute("ID")),
                            .name = element.childText(0),
                            .introduction = element.childText(1),
                            .effect = element.childText(2)});
    return tooltips;
}

} // namespace korvanth::InventorySystem
