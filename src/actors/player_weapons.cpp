// The weapons that the player creates and switches between, and the controls of its spell card.
#include "actors/level_access.h"
#include "actors/player.h"
#include "core/editions.h"
#include "core/skill_keys.h"
#include "core/util.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "engine/time/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/joystick.h"
#include "gameflow/game_manager.h"
#include "ui/character_hud.h"
#include "ui/ui_manager.h"
#include "ui/value_bar.h"
#include "weapons/allow_enabled_item_for_weapon_attack.h"
#include "weapons/weapon.h"

#include <algorithm>

namespace korvanth {
namespace {

// Together with the rest time this makes a cycle of 8 seconds.
constexpr float turretActiveTime = 5;
constexpr float turretRestTime = 3;
constexpr float aoeHintInterval = 0.05f;
/// Real seconds for which a release of the stick holds the spell-card key.
constexpr float spellCardPulse = 0.1f;

// A missing object or one without a Weapon gives an empty name, so it can serve as a projection
// over lists with gaps.
std::string_view weaponNameOf(const Object* holder) {
    const Weapon* weapon = holder ? holder->component<Weapon>() : nullptr;
    return weapon ? std::string_view(weapon->name) : std::string_view();
}

void showWeaponIcon(const Object& weapon) {
    const Object* icon = Object::find(ObjectNames::weaponIcon);
    auto* image = icon ? icon->component<Image>() : nullptr;
    // The picture is taken from the weapon's first child. If that, its renderer or the icon is
    // missing, the old icon stays.
    const auto* picture = weapon.children().empty() ? nullptr : weapon.children().front()->component<SpriteRenderer>();
    if (image && picture)
        image->sprite = picture->sprite;
}

/// A button that ignores taps lets them through to the stick beneath it.
void letButtonTakeTaps(const UIManager& ui, bool takesTaps) {
    if (auto* image = ui.spellcardButton ? ui.spellcardButton->component<Image>() : nullptr)
        image->raycastTarget = takesTaps;
}

void hideSpellCardControls(const UIManager& ui) {
    if (ui.characterHUD && ui.characterHUD->staminaBar)
        ui.characterHUD->staminaBar->object().setActive(false);
    if (ui.spellcardButton)
        ui.spellcardButton->setActive(false);
}

} // namespace

void Player::createStartingWeapons() {
    // Passive weapons are created but not entered in weaponInstances, so switching does not reach
    // them and holdsWeapon does not see them.
    for (const Object* passive : passiveWeapons)
        if (passive)
            createWeapon(*passive);

    for (const Object* chosen : startingWeaponTemplates()) {
        Object& created = createWeapon(*chosen);
        // The list is still empty for the first weapon, so that one stays active and the later
        // ones are hidden. Adding the instance before this test would hide the first as well.
        if (createAllWeaponsAtStart && !weaponInstances.empty())
            created.setActive(false);
        addWeaponInstance(*created.component<Weapon>());
    }
    currentWeaponChanged();
}

// Gaps and objects without a Weapon are dropped, and the order of the list is kept. If no name
// matches, the first template serves, so the result is empty only when there is no usable
// template.
std::vector<Object*> Player::startingWeaponTemplates() const {
    std::vector<Object*> all(weapons.begin(), weapons.end());
    std::erase_if(all, [](const Object* each) { return !each || !each->component<Weapon>(); });
    if (createAllWeaponsAtStart || all.empty())
        return all;

    std::vector<Object*> chosen;
    std::ranges::copy_if(all, std::back_inserter(chosen), [this](const Object* each) {
        const std::string_view name = weaponNameOf(each);
        return name == defaultWeaponName || std::ranges::count(defaultWeaponNames, name) > 0;
    });
    return chosen.empty() ? std::vector{all.front()} : chosen;
}

// The empty name is refused because weaponNameOf gives it for holders without a weapon; such a
// match would make the other createWeapon throw.
Object* Player::createWeapon(std::string_view name) {
    const auto found = std::ranges::find(weapons, name, weaponNameOf);
    return found == weapons.end() || name.empty() ? nullptr : &createWeapon(**found);
}

bool Player::holdsWeapon(std::string_view name) const {
    const auto isNamed = [name](const Object* instance) {
        const Weapon* weapon = instance ? instance->component<Weapon>() : nullptr;
        return weapon && weapon->name == name;
    };
    return std::any_of(weaponInstances.begin(), weaponInstances.end(), isNamed);
}

// Does nothing for a weapon already held or a name without a template. The new weapon joins the
// others and currentWeaponIndex stays where it was.
void Player::takeUpWeapon(std::string_view name) {
    if (holdsWeapon(name))
        return;
    const Object* created = createWeapon(name);
    if (Weapon* weapon = created ? created->component<Weapon>() : nullptr)
        addWeaponInstance(*weapon);
}

Object& Player::createWeapon(const Object& weaponTemplate) {
    // Tested before anything is instantiated, so a failure leaves no stray object behind.
    if (!weaponTemplate.component<Weapon>())
        throw std::invalid_argument(weaponTemplate.name() + " is no weapon");
    const bool standsApart = weaponTemplate.name() == turretName;
    // A turret gets no parent and so does not move with the player. Other weapons hang on the
    // hand, or on the player itself if there is no hand.
    Object& created = instantiate(weaponTemplate, standsApart ? nullptr : hand ? hand.get() : &object());
    created.setActive(true);
    created.setLocalPosition({});

    Weapon& weapon = *created.component<Weapon>();
    Log::info("createWeapon set weapon owner");
    weapon.setOwner(&object());
    // Can only switch automatic attack on; a weapon that has it already keeps it.
    weapon.autoAttack |= forceAutoAttack;
    Log::info("createWeapon name: {0}, skinIndex: {1}", weaponTemplate.name(), skinIndex);
    // The amulet's wand is drawn for the first character's hand only.
    if (weapon.name == SkillKeys::amulet && skinIndex != 0 && weapon.SpriteRenderer)
        weapon.SpriteRenderer->object().setActive(false);
    // The weapon created last is the one the game manager points to, until takeUpCurrentWeapon
    // sets it again.
    if (GameManager::instance)
        GameManager::instance->weapon = &weapon;

    if (standsApart) {
        // A turret outlives a change of scene, so turrets_ keeps hold of it.
        created.keepAcrossScenes();
        turrets_.emplace_back(&created);
        startRoutine(scheduleWeaponEnabled(&created));
    }
    return created;
}

// The turret is set down where the player stands at the start of each cycle and stays there for 5
// seconds, then hides for 3. The reference is tested after the first wait and again by the loop,
// as the turret may be destroyed during either.
Routine Player::scheduleWeaponEnabled(Ref<Object> turret) {
    while (turret) {
        turret->setActive(true);
        turret->setPosition(object().position());
        co_await seconds(turretActiveTime);
        if (turret)
            turret->setActive(false);
        co_await seconds(turretRestTime);
    }
}

void Player::ChangeWeapon() {
    if (weaponInstances.empty())
        return;
    if (Object* current = currentWeaponGo())
        current->setActive(false);
    // Wraps round: with three weapons, index 2 is followed by 0. A single weapon is hidden and
    // shown again.
    currentWeaponIndex = (currentWeaponIndex + 1) % static_cast<int>(weaponInstances.size());
    takeUpCurrentWeapon();
}

// Puts a new weapon in the slot of the current one, or adds it at the end and makes it current if
// there is none.
void Player::ChangeWeapon(const Object& weaponTemplate) {
    Weapon* old = currentWeapon();
    Weapon& weapon = *createWeapon(weaponTemplate).component<Weapon>();
    if (old) {
        // Handed over before the old weapon is destroyed on the next line.
        weapon.slashLight = old->slashLight;
        old->object().destroy();
        // Both lists share their indexes, so an object and its Weapon component have to be
        // replaced together.
        weaponInstances[currentWeaponIndex] = &weapon.object();
        weaponInstancesComp[currentWeaponIndex] = &weapon;
    } else {
        // The size before adding is the index that the new weapon is about to get.
        currentWeaponIndex = static_cast<int>(weaponInstances.size());
        addWeaponInstance(weapon);
    }
    takeUpCurrentWeapon();
}

void Player::takeUpCurrentWeapon() {
    if (Object* current = currentWeaponGo()) {
        current->setActive(true);
        if (GameManager::instance)
            GameManager::instance->weapon = currentWeapon();
        showWeaponIcon(*current);
    }
    // Called even when there is no current weapon, so whatever depends on it hears of that too.
    currentWeaponChanged();
}

Object* Player::currentWeaponGo() const {
    // A negative index turns into a huge unsigned number and fails the test below, which gives
    // null.
    const auto index = static_cast<std::size_t>(currentWeaponIndex);
    return index < weaponInstances.size() ? weaponInstances[index].get() : nullptr;
}

Weapon* Player::currentWeapon() const {
    const Object* current = currentWeaponGo();
    return current ? current->component<Weapon>() : nullptr;
}

float Player::attackSpeed() const {
    const GameManager* game = GameManager::instance;
    // A cooldown of 0.5 seconds gives 2 attacks per second; no weapon or a cooldown of 0 gives 0
    // instead of a division by zero.
    const float coolDown = game && game->weapon ? game->weapon->swingCoolDown() : 0;
    return coolDown > 0 ? 1 / coolDown : 0;
}

// Needs the weapon instances to be in place, and takes the first spell card among them.
void Player::bindSpellCardControls() {
    const auto card = std::ranges::find_if(
        weaponInstancesComp, [](const Weapon* weapon) { return weapon && Util::isSpellCardWeaponName(weapon->name); });
    // Set before the interface is looked for, because graze depends on it even without one.
    hasAnySpellcards = card != weaponInstancesComp.end();
    if (hasAnySpellcards)
        spellCardWeapons.push_back(*card);

    UIManager* ui = levelInterface();
    if (!ui)
        return;
    if (!hasAnySpellcards) {
        if (isEdition(Editions::pellandor))
            hideSpellCardControls(*ui);
        return;
    }

    // The olvarent card is cast with a tap on the button. The other cards are aimed with the
    // stick, so the button has to let touches through.
    const bool aimed = (*card)->name != SkillKeys::olvarent;
    letButtonTakeTaps(*ui, !aimed);
    if (aimed && ui->spellcardJoyStick) {
        ui->spellcardJoyStick->pressed.add(*this, [this] { beginAimingSpellCard(); });
        ui->spellcardJoyStick->released.add(*this, [this] { releaseSpellCard(); });
    }
    if (auto* gate = ui->spellcardButton ? ui->spellcardButton->component<AllowEnabledItemForWeaponAttack>() : nullptr)
        gate->weapon = *card;
}

void Player::beginAimingSpellCard() {
    if (UIManager* ui = levelInterface()) {
        // An earlier routine is stopped first, since overwriting its handle would leave two of
        // them moving the hint.
        ui->aoeHintRoutine.stop();
        ui->aoeHintRoutine = startRoutine(updateAoeHintPosition(ui));
    }
}

void Player::releaseSpellCard() {
    UIManager* ui = levelInterface();
    if (!ui)
        return;
    // Stopped before the hint is hidden, or its next pass would show the hint again. The hint
    // keeps its position while hidden, and aimOf still reads it for the cast.
    ui->aoeHintRoutine.stop();
    if (ui->skillAoeHint)
        ui->skillAoeHint->setActive(false);
    ui->pressedSpellCardKey = true;
    // Real time lets the key go up again even if game time is slowed or paused.
    Tweens::delayedCall(*ui, spellCardPulse, [ui] { ui->pressedSpellCardKey = false; }).inRealTime();
}

Routine Player::updateAoeHintPosition(Ref<UIManager> ui) {
    // The parts of the interface are tested on each pass, as they may disappear during the wait.
    while (ui && ui->skillAoeHint && ui->spellcardJoyStick) {
        ui->skillAoeHint->setActive(true);
        // The hint is placed relative to the player, so it moves along while the stick is held
        // still. A stick offset of 0.5 at a scale of 4 puts it 2 units away.
        ui->skillAoeHint->moveTo(object().position().xy() +
                                 ui->spellcardJoyStick->offset() * ui->skillAoeHintOffsetScale);
        co_await seconds(aoeHintInterval);
    }
}

} // namespace korvanth
