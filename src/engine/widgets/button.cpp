/*
 * Turns the clicks and presses that reach a Selectable into events for its listeners.
 */
#include "engine/widgets/button.h"

#include "engine/audio/mixer.h"
#include "engine/scene/schema.h"

namespace korvanth {

void Button::describe(Schema& schema) {
    Selectable::describe(schema);
    KORVANTH_SETTINGS(schema, onClick, onPress, onRelease, clickSound);
}

void Button::onPointerClick(const PointerEvent& event) {
    if (!accepts(event))
        return;
    // A button without a clip is silent but still raises its event.
    if (clickSound)
        Mixer::play(clickSound, 1, false);
    onClick();
}

void Button::pressBegan(const PointerEvent&) {
    onPress();
}

void Button::pressEnded() {
    onRelease();
}

} // namespace korvanth
