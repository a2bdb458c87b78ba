/*
 * Holds what the lockable cards share: the button's click is bound to the virtual `click` at the
 * start, and the locked or open look is applied in one place. Derived cards call `showEnabled`
 * from their own `UIUpdate`.
 */
#include "ui/choosers/choice_card.h"

#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/widgets/ui_button.h"

namespace korvanth {

void ChoiceCard::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, icon, bg, description, overlay, lockDescription);
    KORVANTH_OPERATIONS(schema, &ChoiceCard::UIUpdate, &ChoiceCard::click);
    schema.property("enabledLevel", &ChoiceCard::enabledLevel);
}

void ChoiceCard::start() {
    onOwnButtonClick(*this, [this] { click(); });
    UIUpdate();
}

void ChoiceCard::showEnabled(bool enabled) {
    // This sets the colour in both states, so a card with a colour of its own must apply it after
    // this call.
    if (bg)
        bg->color = enabled ? Color::white : Color::grey;
    show(overlay, !enabled);
    showObjectOf(lockDescription, !enabled);
    if (Button* button = object().component<Button>())
        button->setEnabled(enabled);
}

} // namespace korvanth
