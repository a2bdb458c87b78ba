// An on-screen stick. Its object needs a graphic that catches the pointer, such as a clear image over the touch area.
#pragma once

#include "engine/scene/signal.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_listener.h"

namespace korvanth {

class Joystick : public Widget, public PointerListener, public DragListener {
public:
    /// The ring; half its width is a full tilt.
    Ref<Rect> base;
    /// A child of the ring.
    Ref<Rect> knob;
    /// A floating stick appears where the finger lands; a fixed one always shows in its place.
    bool floating = true;
    /// A tilt below this counts as none.
    float deadZone = 0.1f;
    Signal<> pressed;
    /// Also when code releases or hides the stick. Listeners still read the last tilt.
    Signal<> released;

    void describe(Schema& schema) override;
    void onEnable() override;
    void onDisable() override { release(); }
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }

    /// The knob's offset from the centre, in radii of the ring: at most 1 long.
    Vec2 offset() const { return offset_; }
    float horizontal() const { return offset_.x; }
    float vertical() const { return offset_.y; }
    bool isHeld() const { return heldBy_.has_value(); }
    /// As if the finger were lifted; it has to come down anew to steer again.
    void release();

private:
    bool isHeldBy(const PointerEvent& event) const;
    void show();

    Vec2 offset_;
    std::optional<int> heldBy_;
};

} // namespace korvanth
