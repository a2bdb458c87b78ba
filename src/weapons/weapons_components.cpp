/*
 * Hands the weapon components to the registry, together with a check of the ranged weapons'
 * pattern texts.
 */
#include "weapons/weapons_components.h"

#include "engine/content/registry.h"
#include "weapons/allow_enabled_item_for_weapon_attack.h"
#include "weapons/beam.h"
#include "weapons/contact_weapons.h"
#include "weapons/glide.h"
#include "weapons/mouse_tail.h"
#include "weapons/mouse_trail.h"
#include "weapons/position_sampler.h"
#include "weapons/rotating_weapons.h"
#include "weapons/slash_light.h"
#include "weapons/spell_cards.h"
#include "weapons/trail.h"
#include "weapons/weapon_collectable.h"

namespace korvanth {
namespace {

// Collects the faults of the full-mode text and of every stage text in one list, so that a single
// run reports them all. An empty list means that none was found.
std::vector<std::string> checkPatterns(const RangedWeapon& weapon) {
    std::vector<std::string> faults = RangedWeapon::patternFaults(weapon.fullModeText);
    for (const PlacedText& text : weapon.stageModesText)
        for (std::string& fault : RangedWeapon::patternFaults(text))
            faults.push_back(std::move(fault));
    return faults;
}

} // namespace

void registerWeaponsComponents(Registry& registry) {
    registry.add<Weapon, MeleeWeapon, CircleWeapon, ChangeSpeedWeapon, RangedWeapon, RotatingBulletWeapon>();
    registry.add<FlamingSword, RotatingBullet, Beam, SlashLight, Glide, Trail>();
    registry.add<main::Corvantine, main::Olvarent, MouseTrail, MouseTail, PositionSampler, WeaponCollectable>();
    registry.add<AllowEnabledItemForWeaponAttack>();
    // The check takes a RangedWeapon, whose type is registered above.
    registry.addCheck(checkPatterns);
}

} // namespace korvanth
