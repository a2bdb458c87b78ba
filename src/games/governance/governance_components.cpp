/*
 * Adds the quiz page, the governance manager and its interface hub to the registry in one call.
 */
#include "games/governance/governance_components.h"

#include "engine/content/registry.h"
#include "games/governance/question_page.h"
#include "games/governance/vexhallow_game_manager.h"
#include "games/governance/vexhallow_ui_manager.h"

namespace korvanth {

void registerGovernanceComponents(Registry& registry) {
    registry.add<QuestionPage, VexhallowGameManager, VexhallowUIManager>();
}

} // namespace korvanth
