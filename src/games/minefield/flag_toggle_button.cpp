/*
 * Carries the state of the toggle beside it over to the mine field, and shows that state by the
 * background's colour and the icon's size. After start has subscribed, each change of the toggle
 * runs enableFlagState, which a scene can also call as an operation.
 */
#include "games/minefield/flag_toggle_button.h"

#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "games/minefield/quillane_manager.h"

namespace korvanth {

void FlagToggleButton::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, bg, icon, toggledIconScaleRatio);
    KORVANTH_OPERATIONS(schema, &FlagToggleButton::enableFlagState);
}

void FlagToggleButton::start() {
    // Kept once, because each later size is computed from it. An icon of scale 1 goes to 1.4 and
    // back to 1 instead of growing with every toggle.
    originalIconScale = icon->object().localScale();
    Ref(object().component<Toggle>())->valueChanged.add(*this, [this](bool on) { enableFlagState(on); });
}

void FlagToggleButton::enableFlagState(bool enabled) {
    using enum QuillaneManager::QuillaneOperationState;
    const Ref<Toggle> toggle = object().component<Toggle>();
    bg->color = enabled ? toggle->pressedColor : toggle->normalColor;
    icon->object().setLocalScale(originalIconScale * (enabled ? toggledIconScaleRatio : 1));
    QuillaneManager::Instance->setOperationState(enabled ? Flag : Nonmal);
}

} // namespace korvanth
