/*
 * Translates the item enums to names and back through tables indexed by the member's value, and
 * attaches texts to an item record. The order of each table therefore has to follow its enum.
 * Writing an unknown value gives an empty name, while reading an unknown name throws.
 */
#include "games/inventory/item_data.h"

#include "engine/system/log.h"
#include "engine/system/text.h"

namespace korvanth::InventorySystem {
namespace {

// By value. No item type has the value 0.
constexpr std::string_view typeNames[] = {"", "Equipment", "Item", "Special", "Task"};
constexpr std::string_view levelNames[] = {"None", "White", "Green", "Blue", "Purple", "Orange", "Pink"};
constexpr std::string_view placeNames[] = {"None", "Head", "LeftHand", "RightHand", "Body", "Leg", "Foot"};

template <class Enum>
std::string_view nameAmong(std::span<const std::string_view> names, Enum member) {
    // A negative value becomes a huge index here, so the upper bound alone covers both ends.
    const auto value = static_cast<std::size_t>(member);
    return value < names.size() ? names[value] : std::string_view();
}

template <class Enum>
Enum memberAmong(std::span<const std::string_view> names, std::string_view text, const char* complaint) {
    // Both sides are lowered before comparing, so "lefthand" finds "LeftHand" at index 2, which is
    // the value of that member.
    const auto found = std::ranges::find(names, toLower(text), &toLower);
    if (text.empty() || found == names.end())
        throw std::runtime_error(complaint);
    return static_cast<Enum>(found - names.begin());
}

} // namespace

std::string_view nameOf(ItemType type) {
    return nameAmong(typeNames, type);
}

std::string_view nameOf(ItemLevel level) {
    return nameAmong(levelNames, level);
}

std::string_view nameOf(EquipmentType type) {
    return nameAmong(placeNames, type);
}

ItemType EnumParse::ToItemType(std::string_view text) {
    return memberAmong<ItemType>(typeNames, text, "Can't convert this string to ItemType!");
}

ItemLevel EnumParse::ToItemLevel(std::string_view text) {
    return memberAmong<ItemLevel>(levelNames, text, "Can't convert this string to ItemLevel!");
}

EquipmentType EnumParse::ToEquipmentType(std::string_view text) {
    return memberAmong<EquipmentType>(placeNames, text, "Can't convert this string to EquipmenType!");
}

void ItemData::SetTooltip(const TooltipData& texts) {
    if (texts.id != id)
        return Log::info("Id error!");
    tooltip = texts;
    // The record's own level replaces the one that came with the texts. Set the level before
    // calling this, or the tooltip keeps the old one.
    tooltip.level = level;
}

} // namespace korvanth::InventorySystem
