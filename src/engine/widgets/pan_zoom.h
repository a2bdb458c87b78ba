// Lets the player drag its object about and zoom it with two fingers or the wheel. It catches the pointer all over the
// screen, behind its own children, so other controls must come after it on the canvas. A drag that began on one of its
// buttons does not click that button.
#pragma once

#include "engine/scene/signal.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_listener.h"

namespace korvanth {

class PanZoom : public Graphic, public DragListener {
public:
    /// The children at two corners of what can be brought into view; without them there is no limit.
    Ref<Rect> topLeftLimit;
    Ref<Rect> bottomRightLimit;
    /// The strips along the screen's edges that do not count as view, in canvas units.
    Margin confinerOffsets;
    float minScale = 0.4f;
    float maxScale = 2;
    /// At every step of a drag.
    Signal<> dragged;
    Signal<> dragEnded;
    Signal<> pinchStarted;
    Signal<> pinchEnded;

    void describe(Schema& schema) override;
    void update() override;
    void onDisable() override;
    void draw(Painter&, const Affine&, Color) override {}
    bool containsScreenPoint(Vec2) const override { return true; }
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onWheel(const PointerEvent& event) override;

    bool isDragging() const { return dragging_; }
    bool isPinching() const { return pinchSpan_.has_value(); }
    /// The screen less the confiner offsets, in pixels.
    Bounds view() const;

private:
    void zoom(float factor, Vec2 screenCenter);
    void moveOnScreen(Vec2 step);
    void confine();
    void endPinch();

    bool dragging_ = false;
    /// The distance between the two fingers in the last frame.
    std::optional<float> pinchSpan_;
};

} // namespace korvanth
