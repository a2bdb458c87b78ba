// The two helps that the tile game sells for rewarded ads: undo and revive.
#include "gameflow/game_manager.h"
#include "games/tiles/sheep.h"
#include "games/tiles/three_tiles_match_game_manager.h"
#include "platform/ads_initializer.h"
#include "platform/help_server.h"
#include "ui/ui_manager.h"

#include <algorithm>

namespace korvanth::ThreeTilesMatch {
namespace {

using Manager = ThreeTilesMatchGameManager;

// Seconds
constexpr float revertDelay = 0.5f;
constexpr float rewardedRevertDuration = 0.8f;
constexpr float debugRevertDuration = 0.6f;

void askForAd(AdsIntention intention) {
    AdsInitializer::requestAd(GameManager::instance->UIManager->adsNotWorkingConfirmDialog, intention);
}

} // namespace

// A taken card counts only while it still exists and has not gone in a match, so with nothing but
// matched cards on the stack there is nothing to undo.
bool Manager::canRevert() const {
    return std::ranges::any_of(prevTileGOStack, [](const Tile* card) { return card && !card->hasVanished(); });
}

// In debug mode the undo follows directly. Otherwise only the ad is requested here, and
// grantReward does the undo when the reward is reported.
void Manager::tryRevert() {
    if (!canRevert())
        return;
    if (GameManager::instance->isDebug)
        startRoutine(delayRevertAction(revertDelay, debugRevertDuration));
    else
        askForAd(AdsIntention::RevertAction);
}

void Manager::tryRevive() {
    if (GameManager::instance->isDebug)
        revive();
    else
        askForAd(AdsIntention::SheepBossModeRevive);
}

// Listens to a signal that may carry other intentions too; those fall through without effect.
void Manager::grantReward(AdsIntention intention) {
    if (intention == AdsIntention::RevertAction)
        startRoutine(delayRevertAction(revertDelay, rewardedRevertDuration));
    else if (intention == AdsIntention::SheepBossModeRevive)
        revive();
}

Routine Manager::delayRevertAction(float delay, float duration) {
    co_await seconds(delay);
    // The stacks are read only after the wait, so a card taken in the meantime is the one that
    // goes back.
    revertAction(duration);
}

void Manager::revertAction(float duration) {
    // Both stacks are popped in step, as entry n of one belongs to entry n of the other. Cards
    // that are gone are discarded on the way: with one live card under three matched ones, the
    // three are skipped and the live one flies back.
    while (!prevTileGOStack.empty()) {
        const Ref<Tile> card = prevTileGOStack.back();
        const Vec3 place = prevTilePosStack.back();
        prevTileGOStack.pop_back();
        prevTilePosStack.pop_back();
        if (!card || card->hasVanished())
            continue;

        card->flyTo(place, duration);
        ++numberOfTiles;
        card->setOnBoard(true);
        std::erase(tileMatchingList, card);
        // The cards to the right of the removed one stay where they are for now. The next takeTile
        // sees this flag and closes the gap.
        undoLeftGap_ = true;
        // What covers what is worked out from the colliders' places, so it has to wait until the
        // card has arrived.
        startRoutine(delayUpdateTilesDisplay(duration));
        startRoutine(Util::callApi("/revertAction"));
        return;
    }
}

Routine Manager::delayUpdateTilesDisplay(float delay) {
    co_await seconds(delay);
    co_await nextFrame(); // Routines run before tweens, so the card's last step is still to come.
    updateTilesDisplay();
}

void Manager::revive() {
    restorePlayer();
    // The enemy's attack loop ends when it finds the player dead, so it must be set going again.
    // If it has not noticed the death yet, it simply runs on.
    if (EnemySheep* sheep = enemySheep())
        sheep->keepAttacking();
    GameManager& game = *GameManager::instance;
    game.UIManager->HideDeathAnimation();
    game.ResumeGame();
    // While this is set, update reports neither a loss nor a win. The healing above keeps the old
    // loss from being found again.
    finished = false;
    startRoutine(Util::callApi("/sheepRevive"));
}

} // namespace korvanth::ThreeTilesMatch
