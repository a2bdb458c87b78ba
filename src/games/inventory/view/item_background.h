// The colours of the qualities, and the background that shows them behind a slot's equipment.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "games/inventory/item_data.h"

namespace korvanth::InventorySystem {

class Item;

struct ColorList {
    Color normal{0, 0, 0, 0};
    Color white = Color::white;
    Color green{0, 1, 0, 1};
    Color blue{0, 0, 1, 1};
    Color purple = Color::white;
    Color orange = Color::white;
    Color pink = Color::white;

    void describe(Schema& schema);
};

class ColorManager : public Component {
public:
    static inline Ref<ColorManager> Instance;

    ColorList colors;

    void describe(Schema& schema) override;
    void start() override;
};

namespace ExtensionMethod {
Color ToColor(ItemLevel level);
/// The tag that opens a text in the quality's colour.
std::string_view ToRichText(ItemLevel level);
} // namespace ExtensionMethod

class ItemBackground : public Component {
public:
    ItemLevel itemLevel = ItemLevel::None;

    void lateUpdate() override;

    /// The slot below it.
    Item* item() const;
};

} // namespace korvanth::InventorySystem
