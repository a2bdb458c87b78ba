// An item of the interface that can be locked: a character, a weapon, a piece of furniture or an ability's button.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace korvanth {

class Button;
class Image;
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
    Ref<Button> button;

    /// A tap puts `descriptionText` into the two description texts, and the icon into `displayIcon`.
    bool clickToUpdateDescription = false;
    std::string descriptionText;
    Ref<Text> description;
    Ref<Text> secondDescription;
    Ref<Image> icon;
    Ref<Image> displayIcon;

    /// An enabled item has been tapped.
    Event itemChoosed;

    void describe(Schema& schema) override;
    void onEnable() override { UIUpdate(); }
    void start() override;

    virtual bool isEnabled();
    void UIUpdate();
    void click();

private:
    void showDescription();
};

} // namespace korvanth
