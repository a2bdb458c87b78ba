/*
 * Shows the status menu from the state of `GameManager` and passes the player's clicks back to it.
 * `UpdateMenu` redraws the numbers in one go and runs again after an upgrade that succeeded, while
 * the arrows change only the selected sprite, in the menu and on the player. The saving texts
 * stand apart: the result of the last save picks one of two, and a delayed call takes both down.
 */
#include "ui/character_menu.h"

#include "actors/player.h"
#include "core/save_manager.h"
#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/time/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/level_progress.h"
#include "weapons/weapon.h"

namespace korvanth {
namespace {

constexpr float savingTextSeconds = 2;

} // namespace

void CharacterMenu::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, characterSprite, weaponSprite, currentCharacterSelection, upgradeCostText, levelTextMenu,
                      hitpointText, pesosText, xpText, xpBar, savingTextObject, notSavedTextObject);
    KORVANTH_OPERATIONS(schema, &CharacterMenu::UpdateMenu, &CharacterMenu::OnArrowClick,
                        &CharacterMenu::OnUpgradeClick, &CharacterMenu::ShowSavingText, &CharacterMenu::HideSavingText);
}

void CharacterMenu::UpdateMenu() {
    const GameManager* game = GameManager::instance;
    if (!game)
        return;
    // A negative level is drawn as level 0, because `showWeapon` turns the number into an unsigned
    // index.
    if (game->weapon)
        showWeapon(std::max(game->weapon->weaponLevel, 0));
    if (Player* player = game->player) {
        const int most = player->maxHitPoint();
        showText(hitpointText, fmt::format("{} /{}", player->hitPoint(), most));
    }
    showNumber(pesosText, game->pesos());

    const LevelProgress progress(*game);
    showNumber(levelTextMenu, progress.level);
    showText(xpText, progress.isLast ? fmt::format("{} total exprience points", game->experience)
                                     : fmt::format("{} / {}", progress.gained, progress.needed));
    showFill(xpBar, progress.ratio());
}

void CharacterMenu::showWeapon(int weaponLevel) {
    const GameManager& game = *GameManager::instance;
    const auto level = static_cast<std::size_t>(weaponLevel);
    if (weaponSprite && level + 1 < game.weaponSprites.size())
        weaponSprite->sprite = game.weaponSprites[level];
    // The last price entry, and any level beyond it, reads as MAX: with three prices, levels 0 and
    // 1 show their own and level 2 shows MAX.
    showText(upgradeCostText, level + 1 < game.weaponPrices.size() ? std::to_string(game.weaponPrices[level]) : "MAX");
}

void CharacterMenu::OnArrowClick(bool right) {
    const int count = static_cast<int>(GameManager::instance->playerSprites.size());
    // Without sprites the remainder below would divide by zero.
    if (count == 0)
        return;
    // A step to the left adds `count - 1`, which keeps the sum from going negative: with four
    // sprites, left from 0 gives 3 % 4 = 3, and right from 3 gives 4 % 4 = 0.
    currentCharacterSelection = (currentCharacterSelection + (right ? 1 : count - 1)) % count;
    OnSelectionChanged();
}

void CharacterMenu::OnSelectionChanged() {
    const GameManager& game = *GameManager::instance;
    if (characterSprite)
        characterSprite->sprite = game.playerSprites.at(static_cast<std::size_t>(currentCharacterSelection));
    if (game.player)
        game.player->SwapSprite(currentCharacterSelection);
}

void CharacterMenu::OnUpgradeClick() {
    if (GameManager::instance->TryUpgradeWeapon())
        UpdateMenu();
}

void CharacterMenu::ShowSavingText() {
    const bool written = SaveManager::Instance && SaveManager::Instance->lastSaveWritten();
    Object* const shown = written ? savingTextObject : notSavedTextObject;
    // While the text is still up, another call starts no second timer.
    if (!shown || shown->active())
        return;
    HideSavingText();
    shown->setActive(true);
    Tweens::delayedCall(*this, savingTextSeconds, [this] { HideSavingText(); });
}

void CharacterMenu::HideSavingText() {
    show(savingTextObject, false);
    show(notSavedTextObject, false);
}

} // namespace korvanth
