// The record of an item, which serves both as a definition in the database and as a stack in the inventory.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvanth::InventorySystem {

enum class ItemType { Equipment = 1, Item, Special, Task };
enum class ItemLevel { None, White, Green, Blue, Purple, Orange, Pink };
enum class EquipmentType { None, Head, LeftHand, RightHand, Body, Leg, Foot };

/// Each thousand of ids belongs to one type, in the order of `ItemType`. Past the last, the result is no member.
constexpr ItemType typeOfId(int id) {
    constexpr int idsPerType = 1000;
    return static_cast<ItemType>(id / idsPerType + 1);
}

/// The members' names, as saves hold them.
std::string_view nameOf(ItemType type);
std::string_view nameOf(ItemLevel level);
std::string_view nameOf(EquipmentType type);

/// Each takes a member's name in any case, and throws for any other text.
namespace EnumParse {
ItemType ToItemType(std::string_view text);
ItemLevel ToItemLevel(std::string_view text);
EquipmentType ToEquipmentType(std::string_view text);
} // namespace EnumParse

struct TooltipData {
    int id = 0;
    ItemLevel level = ItemLevel::None;
    std::string name;
    std::string introduction;
    std::string effect;

    bool IsNullOrEmpty() const { return name.empty() && introduction.empty() && effect.empty(); }
    void Clear() { *this = {}; }
};

struct ItemData {
    /// The stack's position in the inventory.
    int dataID = 0;
    /// Several share one slot.
    bool repeatable = false;
    int id = 0;
    int num = 0;
    /// The most that one stack holds.
    int maxSum = 0;
    ItemType itemType{};
    ItemLevel level = ItemLevel::None;
    EquipmentType equipmentType = EquipmentType::None;
    /// A sprite in `ItemSprites/`.
    std::string picName;
    TooltipData tooltip;

    /// Refuses the texts of another item.
    void SetTooltip(const TooltipData& texts);
    std::shared_ptr<ItemData> Clone() const { return std::make_shared<ItemData>(*this); }
};

/// The inventory's list and its lists by type share their records.
using Stack = std::shared_ptr<ItemData>;
using Stacks = std::vector<Stack>;

} // namespace korvanth::InventorySystem
