/*
 * Small components that act by themselves in update or wait for an operation to be called. The
 * first two poll, one on a frame counter and one on a key; the score and scale ones pass a value
 * on to a widget, and the last only registers its settings.
 */
#include "ui/widgets/one_liners.h"

#include "core/show.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/system/application.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"

namespace korvanth {

void CheckDisableTouchpadForActiveUI::update() {
    constexpr int framesBetweenChecks = 40;
    // The exchange yields the old counter, so the work is done on the first update and then on
    // every 40th: updates 0, 40, 80. The counter wraps from 39 to 0 and cannot overflow.
    if (std::exchange(currentUpdateIdx_, (currentUpdateIdx_ + 1) % framesBetweenChecks) != 0)
        return;
    Log::info("CheckDisableTouchpadForActiveUI");
    if (GameManager::instance)
        GameManager::instance->showTouchPad(false);
}

void Quit::update() {
    if (Input::pressed(Key::Escape))
        Application::quit();
}

void ScoreLabel::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_OPERATIONS(schema, &ScoreLabel::SetScore);
}

void ScoreLabel::SetScore(int score) {
    showNumber(object().component<Text>(), score);
}

void SetUiScaleFactor::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, scaler, slider);
    KORVANTH_OPERATIONS(schema, &SetUiScaleFactor::SetScale);
}

void SetUiScaleFactor::SetScale() {
    scaler->scaleFactor = slider->value();
}

void ThemingObjectSwitch::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, demonsThemeInstance, orcsThemeInstance, undeadsThemeInstance);
}

} // namespace korvanth
