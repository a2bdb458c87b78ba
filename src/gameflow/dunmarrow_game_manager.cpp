/*
 * Takes the speed tunings from the scene and makes the first manager created reachable through
 * `Instance`; one created while that is set destroys its own object.
 */
#include "gameflow/dunmarrow_game_manager.h"

#include "engine/scene/schema.h"

namespace korvanth {

void DunmarrowGameManager::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, playerInsidePathCollider, playerMoveSpeedIncreaseRatio, enemyBulletMoveSpeedIncreaseRatio,
                      enemyAttackSpeedIncreaseRatio);
}

void DunmarrowGameManager::onCreate() {
    if (Instance)
        object().destroy();
    else
        Instance = this;
}

} // namespace korvanth
