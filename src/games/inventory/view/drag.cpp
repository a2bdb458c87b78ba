/*
 * Lets a picture of a stack follow the pointer while the slot hides its own. A press and each drag
 * event go through carry, which moves the shared DragItem and fills it from the slot; the move
 * also records the item below it in prevTarget. Release or disabling ends in putDown, which
 * restores the slot and hides the ghost.
 */
#include "games/inventory/view/drag.h"

#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"
#include "games/inventory/singleton.h"
#include "games/inventory/view/item.h"
#include "games/inventory/view/right_click_menu.h"

namespace korvanth::InventorySystem {
namespace {

// Goes by the text already in the label, so the number must be written before this is called.
void showUnlessSingle(const Text* count) {
    showObjectOf(count, count && count->text != "1");
}

} // namespace

void MouseDrag::DisplayStruct::describe(Schema& schema) {
    KORVANTH_SETTINGS(schema, itemImage, numText);
}

void MouseDrag::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, allowDrag, mouseMode, display);
}

bool MouseDrag::follows(const PointerEvent& event) const {
    if (!allowDrag || !IsRightButton(event))
        return false;
    if (!DragItem::Instance)
        Log::info("DragItem's instance is null");
    return DragItem::Instance.get() != nullptr;
}

// Runs again for each drag event, so its steps must bear repeating. Hiding the slot's label keeps
// its text, which Display still reads for the ghost.
void MouseDrag::carry(const PointerEvent& event) {
    if (!follows(event))
        return;
    carrying_ = true;
    display.itemImage->setEnabled(false);
    showObjectOf(display.numText, false);
    DragItem& ghost = *DragItem::Instance;
    // The pointer's position is in screen space, while SetPosition expects the space of the
    // ghost's parent.
    ghost.SetPosition(Rect::of(*ghost.object().parent()).screenToLocal(event.position));
    ghost.Display(display);
}

void MouseDrag::onPointerUp(const PointerEvent& event) {
    if (follows(event))
        putDown();
}

void MouseDrag::putDown() {
    // Disabling a slot also comes here. Without this test, a slot that carries nothing would hide
    // the ghost of another slot's drag, and a release followed by disabling would restore the
    // picture twice.
    if (!std::exchange(carrying_, false))
        return;
    display.itemImage->setEnabled(true);
    showUnlessSingle(display.numText);
    if (DragItem::Instance)
        DragItem::Instance->Hide();
}

void DragItem::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, itemImage, numberText);
}

void DragItem::onCreate() {
    if (keepFirst(*this))
        Hide();
}

void DragItem::update() {
    // Not in `Hide`: the release that hides the ghost still needs to know where it was.
    if (!itemImage || !itemImage->enabled())
        Clear();
}

bool DragItem::hasImage() const {
    if (!itemImage)
        Log::info("DragItem's Image is null");
    return itemImage.get() != nullptr;
}

void DragItem::Display(const MouseDrag::DisplayStruct& display) {
    RightClickMenuManager::hideAny();
    Display(display.itemImage->sprite, display.numText ? display.numText->text : "");
}

void DragItem::Display(Sprite sprite, const std::string& num) {
    if (!hasImage())
        return;
    itemImage->sprite = std::move(sprite);
    itemImage->setEnabled(true);
    showText(numberText, num);
    showUnlessSingle(numberText);
}

void DragItem::Hide() {
    if (!hasImage())
        return;
    itemImage->setEnabled(false);
    showObjectOf(numberText, false);
}

void DragItem::SetPosition(Vec2 position) {
    object().setLocalPosition(withDepth(position));
    // The hit object may be a child of the slot, such as its picture, so the search goes up
    // through the parents. With nothing below, prevTarget becomes null and a slot passed earlier
    // is forgotten.
    const Object* below = Pointer::objectAt(Pointer::screenCenter(object()));
    prevTarget = below ? below->componentInParents<Item>() : nullptr;
}

void DragItem::Clear() {
    target = prevTarget = nullptr;
}

} // namespace korvanth::InventorySystem
