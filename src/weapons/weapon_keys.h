// The keys on the level's screen that fire weapons. The interface, which stands above the weapons, holds them and
// defines these; without an interface every key is up.
#pragma once

namespace korvanth {

struct WeaponKeys {
    bool attack = false;
    bool spellCard = false;
    bool rage = false;
};

WeaponKeys weaponKeysOnScreen();
/// A spell card whose owner lacks the stamina must not fire the moment it is back.
void releaseSpellCardKey();

} // namespace korvanth
