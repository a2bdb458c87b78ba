// The game's side of the platform's seam.
#include "platform/game_host.h"

#include "actors/level_access.h"
#include "actors/player.h"
#include "gameflow/game_manager.h"
#include "gameflow/level_manager.h"
#include "gameflow/seams.h"
#include "progression/currency.h"
#include "progression/wallet_page.h"
#include "ui/ui_manager.h"

#include <array>

namespace korvanth {

// Goes through the manager's pause stack, so each call needs its own `resumeLevel`. Without a game
// manager both do nothing.
void pauseLevel() {
    if (GameManager::instance)
        GameManager::instance->PauseGame();
}

void resumeLevel() {
    if (GameManager::instance)
        GameManager::instance->ResumeGame();
}

void revivePlayer() {
    if (GameManager::instance)
        GameManager::instance->Respawn();
}

// Also false when there is no player, so false does not prove that one is alive.
bool isPlayerDead() {
    const Player* player = levelPlayer();
    return player && !player->isAlive;
}

// Empty means that there is no game manager to ask, which differs from a log that is switched off.
std::optional<bool> levelLogEnabled() {
    if (!GameManager::instance)
        return std::nullopt;
    return GameManager::instance->logEnabled;
}

void keepLevelsAcrossScenes() {
    if (main::LevelManager::Instance)
        main::LevelManager::Instance->object().keepAcrossScenes();
}

// An active wallet page comes before the level's interface, and the character page before the
// upgrade page. A page that exists but is not active is passed over. The level's interface is
// taken without asking whether it is active, and without one the result is empty.
std::optional<AdDialogs> openAdDialogs() {
    const std::array<const WalletPage*, 2> pages{CharacterChoosePage::Instance, UpgradePage::Instance};
    for (const WalletPage* page : pages)
        if (page && page->object().isActiveInWorld())
            return AdDialogs{page->adsLoadingDialog, page->adsNotWorkingConfirmDialog};
    if (const UIManager* hub = GameManager::instance ? GameManager::instance->UIManager.get() : nullptr)
        return AdDialogs{hub->adsLoadingDialog, hub->adsNotWorkingConfirmDialog};
    return std::nullopt;
}

void addCurrency(int amount, bool updateInGameCurrency) {
    Currency::increaseCurrency(amount, updateInGameCurrency);
}

// The pages are tested separately, as either may exist without the other. Neither has to be active
// to be refreshed.
void refreshWalletPages() {
    if (UpgradePage::Instance)
        UpgradePage::Instance->UpdateUI();
    if (CharacterChoosePage::Instance)
        CharacterChoosePage::Instance->UIUpdate();
}

// Only passes the intention on; nothing is granted here.
void announceAdReward(AdsIntention intention) {
    Seams::get().adRewarded(intention);
}

} // namespace korvanth
