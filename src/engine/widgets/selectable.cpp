/*
 * Follows the pointer and turns hover, press and interactability into a look. A press stores its
 * pointer's id and calls `pressBegan`; the matching release or a disable ends in `endPress`, which
 * calls `pressEnded`. Subclasses hook in at those two and ask `accepts` before they act on an
 * event.
 */
#include "engine/widgets/selectable.h"

#include "engine/scene/schema.h"
#include "engine/widgets/canvas_group.h"

namespace korvanth {

void Selectable::describe(Schema& schema) {
    Widget::describe(schema);
    KORVANTH_SETTINGS(schema, interactable, showsLooks);
}

// Ends a held press too, so that neither state survives into the next enable.
void Selectable::onDisable() {
    hovered_ = false;
    endPress();
}

void Selectable::onPointerEnter(const PointerEvent&) {
    hovered_ = true;
}

void Selectable::onPointerExit(const PointerEvent&) {
    hovered_ = false;
}

void Selectable::onPointerDown(const PointerEvent& event) {
    // While one finger holds the control a second is ignored, so `pressBegan` cannot run twice
    // without a `pressEnded` between.
    if (!accepts(event) || pressedBy_)
        return;
    pressedBy_ = event.pointer;
    pressBegan(event);
}

// Does not ask `accepts`: a control that stopped being interactable while held must still let go.
void Selectable::onPointerUp(const PointerEvent& event) {
    if (event.button == Key::MouseLeft && pressedBy_ == event.pointer)
        endPress();
}

bool Selectable::isInteractable() const {
    return isRunning() && interactable && CanvasGroup::allAllow(object(), &CanvasGroup::interactable);
}

Selectable::Look Selectable::look() const {
    if (!isRunning() || !showsLooks)
        return Look::Normal;
    if (!isInteractable())
        return Look::Disabled;
    // Tests whether an id is present, not its value, so pointer 0 counts as a press.
    return pressedBy_ ? Look::Pressed : hovered_ ? Look::Hovered : Look::Normal;
}

bool Selectable::accepts(const PointerEvent& event) const {
    return event.button == Key::MouseLeft && isInteractable();
}

void Selectable::endPress() {
    // The id is cleared before the hook runs, so `isPressed` is already false there and a second
    // call does nothing.
    if (std::exchange(pressedBy_, std::nullopt))
        pressEnded();
}

} // namespace korvanth
