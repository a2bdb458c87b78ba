// An item of the interface that can be locked: a character, a weapon, a piece of furniture or an ability's button.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace korvanth {

class Button;
class Image;
class Joystick;
class Text;

class AllowEnabledItem : public Component {
public:
    /// The key under which the save lists it once it is unlocked.
    std::string itemName;
    bool isDefaultEnabled = false;

    Ref<Image> bg;
    /// These two show while it is locked.
    Ref<Object> overlay;
    Ref<Text> lockDescription;
    /// The item's button and its on-screen control; both are looked for on its object.
    Ref<Button> button;
    Ref<Joystick> specialButton;

    /// A tap puts `descriptionText` into the two description texts, and the icon into `displayIcon`.
    bool clickToUpdateDescription = false;
    std::string descriptionText;
    Ref<Text> description;
    Ref<Text> secondDescription;
    Ref<Image> icon;
    Ref<Image> displayIcon;

    /// An enabled item has been tapped.
    Event itemChoosed;
    /// A tap on a locked item asks the `Unlockable` on its object, if there is one.
    bool clickToUnlock = true;
    /// It has been bought.
    Event enabledChanged;

    void describe(Schema& schema) override;
    void onEnable() override { UIUpdate(); }
    void start() override;

    virtual bool isEnabled();
    void UIUpdate();
    void click();

private:
    void onUnlocked();
};

} // namespace korvanth
