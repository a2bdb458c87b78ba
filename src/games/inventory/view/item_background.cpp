/*
 * Turns an item's quality into a colour or a rich-text tag through one table, and keeps a slot's
 * background in step with it. ItemBackground finds the Item among its children, stores the quality
 * that counts and paints its Image with the result of ToColor. The colours themselves come from
 * ColorManager::Instance, while the tags stand in the table and need no manager.
 */
#include "games/inventory/view/item_background.h"

#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "games/inventory/singleton.h"
#include "games/inventory/view/item.h"
#include "ui/widgets/hex_color.h"

namespace korvanth::InventorySystem {
namespace {

struct QualityLook {
    std::string_view tag;
    // A pointer to a member, so the table stays constant while the colour is read from the
    // manager's list at each lookup.
    Color ColorList::*color;
};

/// In the order of `ItemLevel`. The last two qualities are written in other shades than those of their names.
constexpr QualityLook qualityLooks[] = {
    {RichText::HexColor::Black, &ColorList::normal},  {RichText::HexColor::White, &ColorList::white},
    {RichText::HexColor::Green, &ColorList::green},   {RichText::HexColor::Blue, &ColorList::blue},
    {RichText::HexColor::Purple, &ColorList::purple}, {RichText::HexColor::Honeydew, &ColorList::orange},
    {RichText::HexColor::Rosa, &ColorList::pink}};

const QualityLook& lookOf(ItemLevel level) {
    const auto index = static_cast<std::size_t>(level);
    // A level outside the table, a negative one included, takes the first row instead of reading
    // past the end.
    return qualityLooks[index < std::size(qualityLooks) ? index : 0];
}

} // namespace

void ColorList::describe(Schema& schema) {
    KORVANTH_SETTINGS(schema, normal, white, green, blue, purple, orange, pink);
}

void ColorManager::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, colors);
}

void ColorManager::start() {
    keepFirst(*this);
}

// Dereferences the manager, so a caller tests Instance first, as lateUpdate does.
Color ExtensionMethod::ToColor(ItemLevel level) {
    return ColorManager::Instance->colors.*lookOf(level).color;
}

std::string_view ExtensionMethod::ToRichText(ItemLevel level) {
    return lookOf(level).tag;
}

Item* ItemBackground::item() const {
    return object().componentInChildren<Item>();
}

void ItemBackground::lateUpdate() {
    const Item* slot = item();
    // No slot, or an item that is not equipment, counts as None, so the colour of earlier
    // equipment does not linger.
    itemLevel = slot && slot->itemType == ItemType::Equipment ? slot->quality : ItemLevel::None;
    if (auto* target = object().component<Image>(); target && ColorManager::Instance)
        target->color = ExtensionMethod::ToColor(itemLevel);
}

} // namespace korvanth::InventorySystem
