/*
 * Shows the ammunition and the picture of the player's current weapon. Both displays share a
 * `start` that subscribes to weapon changes and then calls `weaponChanged` once itself. The
 * ammunition display also listens to the ranged weapon, so its counts stay current between
 * changes.
 */
#include "ui/weapon_hud.h"

#include "actors/player.h"
#include "core/show.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "weapons/ranged_weapon.h"

namespace korvanth {

void WeaponDisplay::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, player);
}

void WeaponDisplay::start() {
    if (!player)
        return;
    player->currentWeaponChanged.add(*this, [this] { weaponChanged(); });
    // The player may have started first, and taken up its weapons unheard.
    weaponChanged();
}

void AmmoUI::describe(Schema& schema) {
    WeaponDisplay::describe(schema);
    KORVANTH_SETTINGS(schema, splitterText, currentClipAmmoText, totalAmmoText);
}

void AmmoUI::weaponChanged() {
    Weapon* current = player->currentWeapon();
    // Null for bare hands or a weapon that is not ranged, which makes `UpdateHUD` switch the texts
    // off.
    weapon = current ? current->as<RangedWeapon>() : nullptr;
    UpdateHUD();
    if (weapon) {
        // Cleared first, so that taking up the same weapon again does not add a second
        // subscription.
        weapon->ammoChanged.clear();
        weapon->ammoChanged.add(*this, [this] { UpdateHUD(); });
    }
}

void AmmoUI::UpdateHUD() {
    for (Text* text : {splitterText, currentClipAmmoText, totalAmmoText})
        if (text)
            text->setEnabled(weapon != nullptr);
    if (weapon) {
        showNumber(currentClipAmmoText, weapon->currentClipAmmo());
        showNumber(totalAmmoText, weapon->totalAmmo());
    }
}

void CurrentWeaponIcon::UpdateHUD() {
    const Object* weapon = player ? player->currentWeaponGo() : nullptr;
    Image* image = object().component<Image>();
    if (!weapon || !image)
        return;
    // The first enabled renderer supplies the picture. With no weapon or no such renderer, the
    // last picture stays.
    for (const SpriteRenderer* renderer : weapon->componentsInChildren<SpriteRenderer>()) {
        if (renderer->enabled()) {
            image->sprite = renderer->sprite;
            return;
        }
    }
}

} // namespace korvanth
