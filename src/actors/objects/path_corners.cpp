/*
 * Tells the game manager whether the player is inside a corner, from trigger enter to trigger
 * exit, and reverses the player's last horizontal speed when the corner is used.
 */
#include "actors/objects/path_corners.h"

#include "actors/level_access.h"
#include "actors/player.h"
#include "engine/physics/collider.h"
#include "gameflow/dunmarrow_game_manager.h"

namespace korvanth {
namespace {

void markInsidePath(const Collider& coll, bool inside) {
    // Other bodies may touch the corner too, but only the player's changes the flag.
    if (isPlayerBody(coll) && DunmarrowGameManager::Instance)
        DunmarrowGameManager::Instance->playerInsidePathCollider = inside;
}

} // namespace

void SwitchDirectionCollider::onTriggerEnter(Collider& coll) {
    Collectable::onTriggerEnter(coll);
    markInsidePath(coll, true);
}

void SwitchDirectionCollider::onTriggerExit(Collider& coll) {
    Collectable::onTriggerExit(coll);
    markInsidePath(coll, false);
}

void SwitchDirectionCollider::use() {
    Log::info("flip last x speed");
    if (Player* player = levelPlayer())
        player->flipLastXSpeed();
}

} // namespace korvanth
