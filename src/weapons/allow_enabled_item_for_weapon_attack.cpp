/*
 * Ties a button's lock to the stamina of the weapon's owner. One comparison, weaponCanAttack,
 * decides both whether the item is enabled and whether a click on the overlay brings up the hint.
 * Asking for the state also has an effect: a locked spell card has its key released.
 */
#include "weapons/allow_enabled_item_for_weapon_attack.h"

#include "actors/health.h"
#include "core/util.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "gameflow/game_manager.h"
#include "weapons/weapon.h"
#include "weapons/weapon_keys.h"

namespace korvanth {

void AllowEnabledItemForWeaponAttack::describe(Schema& schema) {
    AllowEnabledItem::describe(schema);
    KORVANTH_SETTINGS(schema, weapon, hintTextSize, hintTextDuration, hintTextOffsetRatio, hintTextSpeedRatio);
}

void AllowEnabledItemForWeaponAttack::start() {
    AllowEnabledItem::start();
    if (auto* overlayButton = overlay ? overlay->component<Button>() : nullptr)
        overlayButton->onClick.add(*this, [this] { explainLock(); });
}

bool AllowEnabledItemForWeaponAttack::isEnabled() {
    if (weaponCanAttack())
        return true;
    // A key that stayed set would fire the spell card the moment the stamina is back.
    if (weapon && Util::isSpellCardWeaponName(weapon->name))
        releaseSpellCardKey();
    return false;
}

bool AllowEnabledItemForWeaponAttack::weaponCanAttack() const {
    // A missing weapon, owner or stamina component yields null here and counts as locked.
    const auto* stamina = weapon && weapon->owner() ? weapon->owner()->component<Stamina>() : nullptr;
    // Stamina equal to the cost is enough: with 20 left, an attack that costs 20 is allowed.
    return stamina && stamina->value() >= weapon->attackDecreaseStamina;
}

void AllowEnabledItemForWeaponAttack::explainLock() const {
    Log::info("overlayButton.onClick check this.weaponCanAttack(): {0}", weaponCanAttack());
    // Checked again at the click, because the stamina may have recovered since the overlay was put
    // up; the hint would then be wrong.
    if (weaponCanAttack() || !GameManager::instance)
        return;
    GameManager::instance->ShowText("灵力不足", hintTextSize, Color::white,
                                    withDepth(Util::mouseWorldPosition() + Vec2{0, hintTextOffsetRatio}),
                                    {0, hintTextSpeedRatio, 0}, hintTextDuration);
}

} // namespace korvanth
