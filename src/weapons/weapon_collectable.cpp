/*
 * Bobs a weapon in the level until it is collected, then turns the object into an inactive
 * template in the player's list.
 */
#include "weapons/weapon_collectable.h"

#include "actors/player.h"
#include "engine/render/animator.h"
#include "engine/scene/object.h"
#include "gameflow/game_manager.h"
#include "weapons/weapon.h"

namespace korvanth {
namespace {

constexpr int bobFrames = 256;
constexpr float bobStep = 0.0005f;

} // namespace

void WeaponCollectable::lateUpdate() {
    if (collected)
        return;
    // Moves up for 128 frames and down for 128, by 0.064 units in all, so each cycle ends where it
    // began. It counts frames, not seconds.
    object().moveBy({0, floatTimes_ < bobFrames / 2 ? bobStep : -bobStep});
    floatTimes_ = (floatTimes_ + 1) % bobFrames;
}

void WeaponCollectable::OnCollect(Collider&, bool) {
    // Sets the flag as it tests it, so a second contact cannot add the weapon twice.
    if (std::exchange(collected, true))
        return;
    setEnabled(false);
    // Switched off before the Animator and the Weapon are enabled, so that they are ready on the
    // template without acting in the level.
    object().setActive(false);
    if (auto* animator = object().component<Animator>())
        animator->setEnabled(true);
    if (auto* weapon = object().component<Weapon>())
        weapon->setEnabled(true);
    GameManager::instance->player->weapons.emplace_back(&object());
}

} // namespace korvanth
