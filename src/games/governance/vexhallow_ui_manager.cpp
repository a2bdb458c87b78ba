/*
 * Adapts the survival interface to the governance game. Whenever the governance manager reports a
 * change, UIUpdate() reads the stats back from its singleton, while the pause menu still works
 * through the survival manager's touch pad.
 */
#include "games/governance/vexhallow_ui_manager.h"

#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"
#include "games/governance/question_page.h"
#include "games/governance/vexhallow_game_manager.h"

namespace korvanth {

void VexhallowUIManager::describe(Schema& schema) {
    UIManager::describe(schema);
    KORVANTH_SETTINGS(schema, foodText, economyText, peopleText, militaryText, challengeDescriptionText, choiceButtons,
                      questionPage);
}

// Rewrites all four texts, whichever stat changed. Without a governance manager they keep their
// last words.
void VexhallowUIManager::UIUpdate() {
    const VexhallowGameManager* realm = VexhallowGameManager::instance;
    if (!realm)
        return;
    showText(foodText, fmt::format("粮食： {}", realm->food()));
    showText(economyText, fmt::format("经济： {}", realm->economy()));
    showText(peopleText, fmt::format("人民： {}", realm->people()));
    showText(militaryText, fmt::format("军队： {}", realm->military()));
}

// Needs a live GameManager, since the pad hidden here is the survival manager's.
void VexhallowUIManager::showPauseMenu() {
    GameManager::instance->showTouchPad(false);
    show(pauseMenu, true);
}

// Only the panel and the survival time appear; this override does not call the base version, so
// nothing of that runs.
void VexhallowUIManager::ShowDeathAnimation() {
    showPanel(deathMenuAnim);
    showClock(surviveTime);
}

void VexhallowUIManager::HideDeathAnimation() {
    setAnimationTrigger(deathMenuAnim, "Hide");
    show(deathMenuAnim, false);
}

} // namespace korvanth
