// The base of the controls. It follows the pointer, and the canvas shows that on everything on and below the object:
// brighter when hovered, darker and smaller when pressed, greyed when not interactable. A disabled control hears
// nothing and looks normal.
#pragma once

#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_listener.h"

namespace korvanth {

class Selectable : public Widget, public HoverListener, public PointerListener {
public:
    enum class Look { Normal, Hovered, Pressed, Disabled };

    bool interactable = true;
    /// Off for a control that should not show the pointer, such as a backdrop that closes its dialog.
    bool showsLooks = true;

    void describe(Schema& schema) override;
    void onDisable() override;
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

    /// Running, `interactable`, and in no group that is not.
    bool isInteractable() const;
    bool isPressed() const { return pressedBy_.has_value(); }
    Look look() const;
    /// Whether hovering and pressing also change the size that it is drawn at.
    virtual bool swells() const { return true; }

protected:
    /// Whether the event is of the left button or a finger, and the control may act on it.
    bool accepts(const PointerEvent& event) const;
    /// Always in pairs, also when the control is hidden while it is held.
    virtual void pressBegan(const PointerEvent&) {}
    virtual void pressEnded() {}

private:
    void endPress();

    bool hovered_ = false;
    std::optional<int> pressedBy_;
};

} // namespace korvanth
