// Buttons that code creates and gives an action.
#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace korvanth {

class Button;
class Text;

class UIButton : public Component {
public:
    Ref<Button> button;
    Ref<Text> buttonText;
    std::function<void()> buttonClicked;

    void describe(Schema& schema) override;
    void start() override;
};

class DescriptionButton : public UIButton {
public:
    Ref<Text> title;
    Ref<Text> description;

    void describe(Schema& schema) override;
};

/// Calls back for each click on the `Button` of the listener's own object, if that has one.
void onOwnButtonClick(Component& listener, std::function<void()> call);

} // namespace korvanth
