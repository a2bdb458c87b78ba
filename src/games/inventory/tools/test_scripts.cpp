/*
 * Small components for trying out the inventory and the engine by hand. One adds stacks from an id
 * and a count typed into fields, two place a tooltip panel at the pointer, and the rest log events
 * or drive a body from the input axes. Those that add items go through the ItemGrid and
 * ItemDataController instances, which must exist by then.
 */
#include "games/inventory/tools/test_scripts.h"

#include "core/show.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/schema.h"
#include "engine/system/text.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "games/inventory/item_data_controller.h"
#include "games/inventory/item_grid.h"
#include "games/inventory/view/inventory_manager.h"

namespace korvanth {

using namespace InventorySystem;

void TEST_AddItem::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, fieldId, fieldNum, text);
    KORVANTH_OPERATIONS(schema, &TEST_AddItem::SearchItem, &TEST_AddItem::AddItem, &TEST_AddItem::AddItemWithoutCheck);
}

const ItemData* TEST_AddItem::typedDefinition() const {
    const std::optional<int> itemId = tryParseInt(fieldId->text());
    // Text that is no number and an id that is unknown both give null, so callers need one test
    // for either.
    return itemId ? ItemDataController::Instance->find(*itemId) : nullptr;
}

std::optional<ItemData> TEST_AddItem::typedStack() const {
    const ItemData* definition = typedDefinition();
    // Unreadable text becomes 0 and is refused by the same check as a typed count below 1.
    const int num = tryParseInt(fieldNum->text()).value_or(0);
    if (!definition || num < 1)
        return {};
    // A copy, because the definition belongs to the database and must not take on the typed count.
    ItemData stack = *definition;
    stack.num = num;
    return stack;
}

void TEST_AddItem::SearchItem() {
    const ItemData* definition = typedDefinition();
    showText(text, definition ? definition->tooltip.name : "not found");
}

void TEST_AddItem::AddItem() {
    if (const std::optional<ItemData> stack = typedStack()) {
        // AddItem works on its own copy, so stack->num still holds the count asked for. Of 20
        // wanted, 20 left means that nothing fitted, while 6 left means that 14 did.
        const int left = ItemGrid::Instance->AddItem(*stack).num;
        // AddItem does not redraw by itself. Refresh without an argument also goes back to page 1.
        ItemGrid::Instance->Refresh();
        if (left == stack->num)
            InventoryManager::notify("背包满了，放不下");
        else if (left > 0)
            InventoryManager::notify(fmt::format("背包满了，还有 {} 个放不下", left));
    }
}

void TEST_AddItem::AddItemWithoutCheck() {
    Log::info("Just add an item");
    if (const std::optional<ItemData> stack = typedStack()) {
        // Asked before the add, since a stack that takes the last slot would otherwise set off the
        // notice. The grid makes the same check itself and adds nothing when full.
        if (ItemGrid::Instance->CheckFull())
            InventoryManager::notify("背包满了，放不下");
        ItemGrid::Instance->AddItemWithoutCheck(*stack);
        ItemGrid::Instance->Refresh();
    }
}

void TEST_ToolTip::start() {
    Instance = this;
    lastSize_ = rect().size();
}

void TEST_ToolTip::update() {
    // The exchange stores the new size while handing back the former one, so a change is logged
    // once and not on every later frame.
    if (std::exchange(lastSize_, rect().size()) != rect().size())
        Log::info("changed");
}

void TEST_ToolTip::Show(Vec2 position) {
    object().setLocalPosition(withDepth(position));
}

void TEST_ShowToolTip::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, canvas);
}

void TEST_ShowToolTip::update() {
    // While enter_ is set, the panel is placed anew each frame. The pointer is first converted to
    // the canvas's local space, and the panel's rect goes along for choosing the position.
    if (TEST_ToolTip* panel = TEST_ToolTip::Instance; panel && enter_)
        panel->Show(InventoryManager::GetPositionByRoughEdge(canvas->screenToLocal(Input::pointerPosition()),
                                                             panel->rect(), RoughEdge::RightBottom));
}

void TEST_TEST::onPointerClick(const PointerEvent& event) {
    Log::info("{}", event.button == Key::MouseRight ? "yes" : "drat");
}

void col_test::update() {
    // Overwrites the velocity every frame, so speed from other sources does not last. An object
    // without a Rigidbody is left alone.
    if (auto* body = object().component<Rigidbody>())
        body->velocity = {Input::axis(Axis::Horizontal), Input::axis(Axis::Vertical)};
}

void TriggerLogger::onTriggerEnter(Collider& other) {
    Log::info("{} enter {}", other.object(), object());
}

} // namespace korvanth
