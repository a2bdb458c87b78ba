/*
 * Fills in part of the panel at the end of a run as soon as it is enabled: the revives left, the
 * level and the praise. The other texts are only exposed for outside code to fill.
 */
#include "ui/death_menu.h"

#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"

namespace korvanth {

void DeathMenu::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, reviveButton, restartButton, backToMainMenuButton, nextLevelButton, remainingReviveCount,
                      surviveTimeText, historyMinSurviveTimeText, currentLevelText, difficultyText, coinChangeText,
                      ratingChangeText, killCountText, highestKillCountText, praise, onEnabled);
    KORVANTH_OPERATIONS(schema, &DeathMenu::showButtons);
}

void DeathMenu::onEnable() {
    if (const GameManager* game = GameManager::instance) {
        showNumber(remainingReviveCount, game->remainingReviveCount());
        // With no revives left the button stays in view but cannot be pressed.
        if (Button* revive = reviveButton ? reviveButton->component<Button>() : nullptr)
            revive->interactable = game->remainingReviveCount() > 0;
        const std::string level = std::to_string(game->currentLevel());
        showText(currentLevelText, currentLevelTextSetCallback ? currentLevelTextSetCallback(level) : level);
        for (Object* shine : praise)
            show(shine, game->killCount() > 0);
    }
    // Raised last, so that handlers find the panel filled in and may overwrite it. It is raised
    // without a `GameManager` too.
    onEnabled();
}

void DeathMenu::showButtons(bool shown) {
    // The button for the next level is not switched here.
    for (Object* button : {restartButton, reviveButton, backToMainMenuButton})
        show(button, shown);
    showObjectOf(remainingReviveCount, shown);
}

void NewRecordHint::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, newRecordObject);
}

} // namespace korvanth
