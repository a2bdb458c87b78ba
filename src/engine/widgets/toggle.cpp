/*
 * Holds an on/off state and keeps a checkmark, a background colour, the rest of a group and a
 * switched object in step with it. Clicks, other code and the check of `switches` on each update
 * all end in `setOn`, which raises the events last.
 */
#include "engine/widgets/toggle.h"

#include "engine/scene/schema.h"
#include "engine/widgets/image.h"

namespace korvanth {

void Toggle::describe(Schema& schema) {
    Selectable::describe(schema);
    KORVANTH_SETTINGS(schema, isOn_, checkmark, background, normalColor, pressedColor, group, switches, onValueChanged);
    schema.property("isOn", &Toggle::isOn, &Toggle::setOn);
}

// Calls `show` even when `follow` changed nothing, since `setOn` draws only on a change and the
// initial state must appear too.
void Toggle::onEnable() {
    follow();
    show();
}

void Toggle::update() {
    follow();
}

void Toggle::follow() {
    if (switches && switches->active() != isOn_)
        setOn(switches->active());
}

void Toggle::onPointerClick(const PointerEvent& event) {
    // In a group this is always true, so a click on the toggle that is on changes nothing.
    if (accepts(event))
        setOn(!isOn_ || group);
}

void Toggle::setOn(bool on) {
    if (on == isOn_)
        return;
    // Runs while `isOn_` is still false, so the loop's call on this toggle itself returns at once.
    // The others report being off before this one reports being on.
    if (on && group)
        for (Toggle* other : group->componentsInChildren<Toggle>())
            if (other->group.get() == group.get())
                other->setOn(false);
    // Stored before the object is switched and the events are raised, so a listener that reads
    // `isOn` sees the new state.
    isOn_ = on;
    if (switches)
        switches->setActive(on);
    show();
    onValueChanged();
    valueChanged(on);
}

void Toggle::show() {
    if (checkmark)
        checkmark->setActive(isOn_);
    if (background)
        background->color = isOn_ ? pressedColor : normalColor;
}

} // namespace korvanth
