// A control that picks a number by a handle dragged from left to right.
#pragma once

#include "engine/scene/event.h"
#include "engine/widgets/selectable.h"

namespace korvanth {

class Slider : public Selectable, public DragListener {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Stretched from the left of its parent to the value.
    Ref<Rect> fill;
    /// Anchored at the value along its parent, which is also the track that the pointer moves on.
    Ref<Rect> handle;
    /// Both are raised on every change, by the player or by code.
    Event onValueChanged;
    Signal<float> valueChanged;

    void describe(Schema& schema) override;
    void onEnable() override;
    void onDrag(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }
    bool swells() const override { return false; }

    float value() const { return value_; }
    /// Held between the two ends.
    void setValue(float value);

protected:
    void pressBegan(const PointerEvent& event) override;

private:
    void show();

    float value_ = 0;
};

} // namespace korvanth
