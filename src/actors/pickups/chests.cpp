/*
 * Registers the chest settings and makes a skill chest offer its panel once collected, in a
 * routine that the game manager runs, not the chest.
 */
#include "actors/pickups/chests.h"

#include "engine/scene/schema.h"
#include "gameflow/game_manager.h"

namespace korvanth {

void Chest::describe(Schema& schema) {
    Collectable::describe(schema);
    KORVANTH_SETTINGS(schema, pesosAmount, emptyChest);
}

void SkillChest::start() {
    Chest::start();
    afterCollected.add(*this, [] {
        if (GameManager* game = GameManager::instance)
            game->startRoutine(game->showChooseSkillPanel(true));
    });
}

} // namespace korvanth
