/*
 * Places panels beside a point, shows a notice that hides itself, closes the right-click menu on a
 * release, and copies the grid's counts into labels each frame.
 */
#include "games/inventory/view/inventory_manager.h"

#include "core/show.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/widgets/text.h"
#include "games/inventory/item_grid.h"
#include "games/inventory/singleton.h"
#include "games/inventory/view/item.h"
#include "games/inventory/view/right_click_menu.h"

namespace korvanth::InventorySystem {
namespace {

constexpr float noticeSeconds = 2.5f;

} // namespace

Vec2 InventoryManager::GetPositionByRoughEdge(Vec2 rawPos, const Rect& rectangle, RoughEdge edge) {
    const bool left = edge == RoughEdge::LeftTop || edge == RoughEdge::LeftBottom;
    const bool top = edge == RoughEdge::LeftTop || edge == RoughEdge::RightTop;
    // For a panel of 200 by 100 and the point (0, 0), RightBottom gives the centre (100, -50),
    // which puts the panel's left top corner on the point.
    return rawPos + rectangle.size() * Vec2{left ? -0.5f : 0.5f, top ? 0.5f : -0.5f};
}

void InventoryManager::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, notice, noticeBox);
}

void InventoryManager::notify(const std::string& message) {
    InventoryManager* manager = Instance;
    if (!manager || !manager->notice)
        return;
    showText(manager->notice, message);
    show(manager->noticeBox, true);
    // The earlier hiding is stopped first. Otherwise a notice shown two seconds after another
    // would vanish after half a second.
    manager->noticeHiding_.stop();
    manager->noticeHiding_ =
        Tweens::delayedCall(*manager, noticeSeconds, [manager] { show(manager->noticeBox, false); }).inRealTime();
}

void InventoryManager::onCreate() {
    keepFirst(*this);
}

void InventoryManager::update() {
    // While a slot is pressed the menu is left alone, as the slot's own press has already hidden
    // it.
    if (Input::released(Key::MouseLeft) && !selectedItem)
        RightClickMenuManager::hideAny();
}

void InventoryView::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, inventoryVol, currentPage, pageSum);
}

// Runs after the updates, so the labels show what they changed in this frame. The grid and its bag
// must exist by then.
void InventoryView::lateUpdate() {
    const ItemGrid& grid = *ItemGrid::Instance;
    showText(inventoryVol, fmt::format("{0}/{1}", grid.LoadedItemSum(), grid.equipBag->count));
    showNumber(currentPage, grid.CurrntPage());
    showNumber(pageSum, grid.GetPageSum());
}

} // namespace korvanth::InventorySystem
