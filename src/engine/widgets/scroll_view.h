// A window on a larger rectangle, moved by dragging and by the wheel along the axes on which that one does not fit.
#pragma once

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/pointer_listener.h"

namespace korvanth {

class ScrollView : public Mask, public DragListener {
public:
    /// A child of this object.
    Ref<Rect> content;
    /// If set, it is stretched along its parent to show which part of the height is in view.
    Ref<Rect> thumb;
    /// Canvas units for each notch.
    float wheelStep = 60;

    void describe(Schema& schema) override;
    void lateUpdate() override;
    void onDrag(const PointerEvent& event) override;
    void onWheel(const PointerEvent& event) override;

    /// Moves the content, as far as its edges allow.
    void scrollBy(Vec2 step);
    void scrollToTop();
};

} // namespace korvanth
