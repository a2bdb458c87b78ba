// What the inventory's page shares: the slot that is pressed, the placing of panels, and the labels around the grid.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "games/inventory/item_data.h"

namespace korvanth {
class Rect;
class Text;
} // namespace korvanth

namespace korvanth::InventorySystem {

class Item;

enum class RoughEdge { LeftTop, RightTop, LeftBottom, RightBottom };

class InventoryManager : public Component {
public:
    static inline Ref<InventoryManager> Instance;

    Ref<Item> selectedItem;
    /// A line for what an action did that the grid alone does not show, and what holds it.
    Ref<Text> notice;
    Ref<Object> noticeBox;

    /// Shows the line for a few seconds; without a manager or a line it does nothing.
    static void notify(const std::string& message);

    /// Where a panel's centre goes, for the panel to lie on that side of a point.
    static Vec2 GetPositionByRoughEdge(Vec2 rawPos, const Rect& rectangle, RoughEdge edge);
    static ItemType GetItemTypeByItemID(int id) { return typeOfId(id); }

    void describe(Schema& schema) override;
    void onCreate() override;
    void update() override;

private:
    Tween noticeHiding_;
};

class InventoryView : public Component {
public:
    Ref<Text> inventoryVol;
    Ref<Text> currentPage;
    Ref<Text> pageSum;

    void describe(Schema& schema) override;
    void lateUpdate() override;
};

} // namespace korvanth::InventorySystem
