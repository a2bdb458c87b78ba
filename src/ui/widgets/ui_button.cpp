/*
 * Connects actions to button clicks, either from a stored function when the component starts or
 * directly for a button on the listener's own object.
 */
#include "ui/widgets/ui_button.h"

#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace korvanth {

void UIButton::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, button, buttonText);
}

void UIButton::start() {
    // The action is read at start, so it must be set before then; an empty one adds no listener.
    if (button && buttonClicked)
        button->onClick.add(*this, buttonClicked);
}

void DescriptionButton::describe(Schema& schema) {
    UIButton::describe(schema);
    KORVANTH_SETTINGS(schema, title, description);
}

void onOwnButtonClick(Component& listener, std::function<void()> call) {
    if (Button* button = listener.object().component<Button>())
        button->onClick.add(listener, std::move(call));
}

} // namespace korvanth
