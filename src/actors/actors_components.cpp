/*
 * Hands component types to the registry that the caller passes in, several to a call, and does
 * nothing else: it creates no component and keeps no state. Types that a scene may name go through
 * add, while effects that are attached during play go through addMadeWhilePlaying.
 */
#include "actors/actors_components.h"

#include "actors/camera_follow.h"
#include "actors/change_health_with_time.h"
#include "actors/crate.h"
#include "actors/damage_effect.h"
#include "actors/floating_text.h"
#include "actors/health.h"
#include "actors/motion/idle_motion.h"
#include "actors/motion/test_controllers.h"
#include "actors/objects/healing_fountain.h"
#include "actors/objects/passages.h"
#include "actors/objects/path_corners.h"
#include "actors/pickups/change_timescale_item.h"
#include "actors/pickups/chests.h"
#include "actors/pickups/coin_animation_controller.h"
#include "actors/pickups/supplies.h"
#include "actors/pickups/weapon_skill_level_up_item.h"
#include "actors/player.h"
#include "actors/prototype/sensor.h"
#include "engine/content/registry.h"

namespace korvanth {

void registerActorsComponents(Registry& registry) {
    registry.add<Fighter, Crate, Mover, Player, CameraFollow>();
    // DamageOverTimeEffect, the base of the burning and bleeding effects, is not listed: its
    // constructor is protected and wants an element, so only a subclass that settles the element
    // can be created.
    registry.add<BurnDamageEffect, ChangeSpeedDamageEffect>();
    // A ranged weapon gives its bullets these when the owner has learned the skill for them.
    registry.addMadeWhilePlaying<BleedingDamageEffect, FreezeDamageEffect>();
    registry.add<Health, Stamina, Satiety, BodyWater, ChangeHealthWithTime, FloatingTextManager>();
    registry.add<Colliderable, Door, Portal, Portal_Door, HealingFountain, Teleporter, SwitchDirectionCollider>();
    registry
        .add<Collectable, Coin, ExpItem, Soul, BloodBag, Charger, IncreaseMaxHpItem, IncreaseMaxStaminaItem,
             KillCountItem, Chest, SkillChest, WeaponSkillLevelUpItem, ChangeTimescaleItem, CoinAnimationController>();
    registry
        .add<Floating, Move, main::Follow, ScreenWrapTwin, CharacterAnimationController, MoveTest, PlayerController>();
    // DamageEffect without main:: is a different type from main::DamageEffect, the abstract base
    // of the status effects, which cannot be created.
    registry.add<Life, Hero, DamageCause, DamageArea, DamageEffect, PlayerTap, Sensor, PointerDownSensor,
                 PointerEnterSensor, DoubleTapSensor, TriggerEnter2DSensor>();
}

} // namespace korvanth
