// A control that a click switches on and off.
#pragma once

#include "engine/scene/event.h"
#include "engine/widgets/selectable.h"

namespace korvanth {

class Image;

class Toggle : public Selectable {
public:
    /// Shown while it is on.
    Ref<Object> checkmark;
    /// If set, it takes `pressedColor` while the toggle is on, else `normalColor`.
    Ref<Image> background;
    Color normalColor = Color::white;
    Color pressedColor = Color::grey;
    /// Of the toggles below this object that name it, one at most is on, and a click does not switch that one off.
    Ref<Object> group;
    /// If set, the toggle is on while this object is shown: a click shows or hides it, and the toggle follows it when
    /// something else, a key say, shows or hides it.
    Ref<Object> switches;
    /// Both are raised on every change, by the player or by code.
    Event onValueChanged;
    Signal<bool> valueChanged;

    void describe(Schema& schema) override;
    void onEnable() override;
    void update() override;
    void onPointerClick(const PointerEvent& event) override;

    bool isOn() const { return isOn_; }
    void setOn(bool on);

private:
    void show();
    void follow();

    bool isOn_ = false;
};

} // namespace korvanth
