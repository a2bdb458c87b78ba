// The base of the menu's cards that may be locked. It sits on an object with a `Button`, and is drawn when it starts
// and whenever it is shown again.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class Image;
class Text;

class ChoiceCard : public Component {
public:
    Ref<Image> icon;
    Ref<Image> bg;
    Ref<Text> description;
    /// These two show while it is locked.
    Ref<Object> overlay;
    Ref<Text> lockDescription;

    void describe(Schema& schema) override;
    void onEnable() override { UIUpdate(); }
    void start() override;

    /// Whether it may be chosen.
    virtual bool enabledLevel() const = 0;
    virtual void UIUpdate() = 0;
    virtual void click() = 0;

protected:
    /// White with a working button, or grey and locked.
    void showEnabled(bool enabled);
};

} // namespace korvanth
