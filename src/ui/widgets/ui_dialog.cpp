/*
 * Plays a dialog's entrance on enabling and forwards the confirm button's clicks as an event. The
 * second dialog has no part in that: it only saves its title when enabled and puts it back when
 * disabled.
 */
#include "ui/widgets/ui_dialog.h"

#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"

namespace korvanth {

void UIDialog::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, fadeType, canvasGroup, zoomStartScaleRange, zoomEndScaleRange, zoomDuration,
                      elementsShowAfterBodyVisible, elementsShowAfterBodyVisibleDelay, titleText, confirmButton,
                      cancelButton, adsButton, enableAds, confirmed, cancelled);
}

void UIDialog::onEnable() {
    // With the default ranges the scale runs from 1 - 1 = 0 to 1 + 0 = 1 in 0.4 seconds.
    if (fadeType == VFX::FadeType::FadeIn && canvasGroup)
        Util::createZoomFadingEffectTweenForCanvasGroup(*canvasGroup, fadeType, 1, zoomStartScaleRange,
                                                        zoomEndScaleRange, zoomDuration, {}, true);
}

void UIDialog::start() {
    if (confirmButton)
        confirmButton->onClick.add(*this, [this] { confirmed(); });
}

void NotEnoughResourceDialog::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, titleText);
}

void NotEnoughResourceDialog::onEnable() {
    // A temporary title must be written after this point. One written earlier would be saved as
    // the dialog's own and come back on every closing.
    if (titleText)
        ownTitle_ = titleText->text;
}

void NotEnoughResourceDialog::onDisable() {
    if (titleText)
        titleText->text = ownTitle_;
}

} // namespace korvanth
