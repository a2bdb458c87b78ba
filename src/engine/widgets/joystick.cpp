/*
 * Turns the drag of one pointer into a tilt at most 1 long and shows it with the knob. The pointer
 * that lands first holds the stick, and others are ignored until it is released.
 */
#include "engine/widgets/joystick.h"

#include "engine/scene/schema.h"

namespace korvanth {

void Joystick::describe(Schema& schema) {
    Widget::describe(schema);
    KORVANTH_SETTINGS(schema, base, knob, floating, deadZone);
    schema.property("offset", &Joystick::offset);
}

void Joystick::onEnable() {
    show();
}

void Joystick::onPointerDown(const PointerEvent& event) {
    if (heldBy_ || event.button != Key::MouseLeft)
        return;
    heldBy_ = event.pointer;
    // The ring moves before `onDrag` measures the tilt against it, and the tilt is set before
    // `pressed` tells the listeners.
    if (floating)
        base->object().moveTo(object().localToWorld().point(rect().screenToLocal(event.position)));
    onDrag(event);
    pressed();
}

void Joystick::onPointerUp(const PointerEvent& event) {
    if (isHeldBy(event))
        release();
}

void Joystick::onDrag(const PointerEvent& event) {
    if (!isHeldBy(event))
        return;
    const Bounds ring = base->localBounds();
    const Vec2 tilt = (base->screenToLocal(event.position) - ring.center()) / (ring.size().x / 2);
    // With a ring 200 wide, 150 to the right is a tilt of 1.5, shortened to 1; 5 to the right is
    // 0.05, within the default dead zone, and gives zero.
    offset_ = tilt.length() < deadZone ? Vec2{} : moveTowards(Vec2{}, tilt, 1);
    show();
}

void Joystick::release() {
    // Disabling a stick that nobody holds ends here, without a signal.
    if (!std::exchange(heldBy_, std::nullopt))
        return;
    released();
    offset_ = {};
    show();
}

bool Joystick::isHeldBy(const PointerEvent& event) const {
    return heldBy_ == event.pointer && event.button == Key::MouseLeft;
}

void Joystick::show() {
    if (!base)
        return;
    base->object().setActive(!floating || isHeld());
    if (knob)
        knob->setAnchoredPosition(offset_ * (base->size().x / 2));
}

} // namespace korvanth
