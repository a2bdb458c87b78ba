/*
 * Copies the game's present state into the texts and bars of the heads-up display whenever
 * UpdateHUD is called. That method tests for the game manager once, and the private steps rely on
 * it, so they must not be called on their own without one. Experience, rage and counters are read
 * anew each time, and nothing is cached here.
 */
#include "ui/character_hud.h"

#include "actors/player.h"
#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameflow/seams.h"
#include "ui/level_progress.h"

namespace korvanth {
namespace {

// Without a bag the text is left as it was, not set to zero.
void showItemCount(Text* text, int itemId) {
    if (const ItemBag* bag = Seams::get().bag.get())
        showNumber(text, bag->count(itemId));
}

} // namespace

void CharacterHUD::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, level, totalExpText, expBarValueText, coinText, killCountText, soulCountText,
                      appleCountText, chargerCountText, healthBar, bottomHpBar, staminaBar, xpBar, rageBar, rImage);
}

void CharacterHUD::UpdateHUD() {
    if (!GameManager::instance)
        return;
    showExperience();
    if (healthBar)
        healthBar->UpdateHUD();
    showRage();
    showCounters();
}

void CharacterHUD::showExperience() {
    const LevelProgress progress(*GameManager::instance);
    showNumber(level, progress.level);
    showNumber(totalExpText, GameManager::instance->experience);
    showFill(xpBar, progress.ratio());
    // On the last level there is no next goal, so this text keeps its previous content.
    if (!progress.isLast)
        showText(expBarValueText, fmt::format("{0}/{1}", progress.gained, progress.needed));
}

void CharacterHUD::showRage() {
    if (const Player* player = GameManager::instance->player) {
        // A maximum of zero gives an empty bar instead of a division by zero; 30 of 120 fills a
        // quarter.
        showFill(rageBar, player->maxRage > 0 ? player->rage / player->maxRage : 0);
        showObjectOf(rImage, player->rage == player->maxRage);
    }
}

void CharacterHUD::showCounters() {
    const GameManager& game = *GameManager::instance;
    showNumber(coinText, game.pesos());
    showNumber(killCountText, game.killCount());
    showNumber(soulCountText, game.souls());
    showItemCount(appleCountText, ItemBag::appleId);
    showItemCount(chargerCountText, ItemBag::chargerId);
}

} // namespace korvanth
