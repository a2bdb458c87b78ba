/*
 * Turns a pointer position along a track into a number and places the fill and the handle to
 * match. A press and a drag both go through `onDrag` to `setValue`, which limits the number, moves
 * the parts and then raises the events.
 */
#include "engine/widgets/slider.h"

#include "engine/scene/schema.h"

#include <algorithm>

namespace korvanth {

void Slider::describe(Schema& schema) {
    Selectable::describe(schema);
    KORVANTH_SETTINGS(schema, value_, minValue, maxValue, wholeNumbers, fill, handle, onValueChanged);
    schema.property("value", &Slider::value, &Slider::setValue);
}

void Slider::onEnable() {
    show();
}

void Slider::onDrag(const PointerEvent& event) {
    if (!accepts(event))
        return;
    // Measured along the handle's parent, because the handle itself moves with the value.
    const Rect& track = handle ? Rect::of(*handle->object().parent()) : rect();
    const Bounds span = track.localBounds();
    // A track without width would divide by zero. With ends 0 and 10, a pointer a quarter of the
    // way along gives 2.5.
    if (span.size().x > 0)
        setValue(mix(minValue, maxValue, (track.screenToLocal(event.position).x - span.min.x) / span.size().x));
}

void Slider::setValue(float value) {
    // Rounds first and limits second, so with `wholeNumbers` and a maximum of 2.5, a 3 still ends
    // as 2.5.
    value = std::min(std::max(wholeNumbers ? std::nearbyint(value) : value, minValue), maxValue);
    // A listener that sets the same value again stops here instead of raising the events without
    // end.
    if (value == value_)
        return;
    value_ = value;
    show();
    onValueChanged();
    valueChanged(value);
}

void Slider::pressBegan(const PointerEvent& event) {
    onDrag(event);
}

void Slider::show() {
    // Equal ends give 0 instead of a division by zero. The ends can change without `setValue`, so
    // the value may lie outside them and the fraction is clamped. Ends 2 and 10 with value 4 give
    // 0.25.
    const float fraction = maxValue > minValue ? clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
    if (fill) {
        fill->setAnchors({0, 0}, {fraction, 1});
        fill->setOffsets({}, {});
    }
    if (handle)
        handle->setAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

} // namespace korvanth
