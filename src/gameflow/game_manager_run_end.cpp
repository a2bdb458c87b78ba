// Saving, reviving, finishing a level and leaving it.
#include "actors/player.h"
#include "core/editions.h"
#include "core/save_manager.h"
#include "engine/content/scenes.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "gameflow/game_manager.h"
#include "gameflow/heartbeat.h"
#include "gameflow/level_manager.h"
#include "gameflow/run_steps.h"
#include "platform/ads_initializer.h"
#include "platform/help_server.h"
#include "ui/ui_manager.h"
#include "weapons/weapon.h"

#include <algorithm>

namespace korvanth {

// Without a weapon or a player, the matching field keeps the default of Progress.
RunningLevel::Progress GameManager::progress() const {
    Progress run{.pesos = pesos_, .experience = experience};
    if (weapon)
        run.weaponLevel = weapon->weaponLevel;
    if (player)
        run.rage = player->rage;
    return run;
}

void GameManager::SaveState(float rewardRatio) {
    if (SaveManager)
        SaveManager->SaveGame(rewardRatio);
}

void GameManager::tryRevive() {
    // Asking for the ad does not use up a revive. Respawn is what raises currentReviveTimes.
    if (remainingReviveCount() > 0)
        AdsInitializer::requestAd(UIManager ? UIManager->adsNotWorkingConfirmDialog : nullptr, AdsIntention::Revive);
}

void GameManager::playAds() {
    AdsInitializer::requestAd(UIManager ? UIManager->adsNotWorkingConfirmDialog : nullptr);
}

void GameManager::Respawn() {
    startRoutine(Util::callApi("/respawn"));
    if (UIManager)
        UIManager->HideDeathAnimation();
    if (player)
        player->Respawn();
    // Runs before the count rises, so the callback still sees the number without this revive.
    reviveCallback();
    ++currentReviveTimes;
    if (!isEdition(Editions::tembrel) && gameName != GameNames::dunmarrow && gameName != GameNames::quillane)
        showTouchPad(true);
    ResumeGame();
}

void GameManager::LevelFinished() {
    // The portal way neither pauses nor hides the touch pad, so the player can still walk to the
    // portal. If the flag is set but the scene has no portal, the animation is shown instead.
    if (showPortalWhenLevelFinishing && levelFinishedPortal) {
        startRoutine(showLevelFinishedPortal());
    } else if (UIManager) {
        showTouchPad(false);
        PauseGame();
        UIManager->ShowLevelFinishedAnimation();
    }
}

Routine GameManager::showLevelFinishedPortal() {
    return RunSteps::revealPortal(bossCamera, levelFinishedPortal);
}

void GameManager::setLevelFinished(int level) {
    const float ratio = currentDifficultyRatio();
    ApiParameters parameters{{"level", std::to_string(level)},
                             {"difficulty", toText(ratio)},
                             {"realHpRestored", std::to_string(realHpRestored)},
                             {"hpLosed", std::to_string(hpLosed)}};
    if (main::LevelManager::Instance)
        parameters.set("gameMode", main::LevelManager::Instance->gameMode());
    addSurviveTime(parameters);
    // Sent before the save is looked at, so a level finished again, or without a save manager, is
    // still reported.
    startRoutine(Util::callApi("/levelFinished", parameters));

    if (!SaveManager)
        return;
    // Must stay a reference: the push below changes the loaded save itself, which is then written.
    // A level already in the list leaves both the list and the stored save alone.
    std::vector<int>& finished = SaveManager->loadedSaveData.finishedLevels(ratio);
    if (std::ranges::count(finished, level) > 0)
        return;
    finished.push_back(level);
    SaveManager->SaveGame(SaveManager->loadedSaveData);
}

void GameManager::nextLevel() {
    setCurrentLevel(currentLevel_ + 1);
    // The level manager keeps its own number, which chooseLevel may read when a run starts, so
    // both move together: 3 becomes 4 in each.
    if (main::LevelManager::Instance)
        ++main::LevelManager::Instance->level;
}

void GameManager::showRandomEvent() {
    if (currentLevel_ % 2 == 0 && UIManager && UIManager->applyQuestionDialog)
        UIManager->applyQuestionDialog->setActive(true);
}

void GameManager::setBBQLevelFinished() {
    setLevelFinished();
    // Has to come before nextLevel, because it tests the level just finished. After level 4 the
    // dialog opens; tested after the step to 5, it would not. Restart comes last, as it leaves the
    // scene.
    showRandomEvent();
    nextLevel();
    Restart();
}

void GameManager::Restart() {
    Log::info("Restart: load scene index: {}", Scenes::activeIndex());
    RunSteps::leaveFor(Scenes::activeIndex(), runObjects());
}

void GameManager::LevelNotFinishBackToMainMenu() {
    if (UIManager && UIManager->levelNotFinishBackToMainMenuConfirmDialog)
        UIManager->levelNotFinishBackToMainMenuConfirmDialog->setActive(true);
}

void GameManager::BackToMainMenu(float rewardRatio) {
    SaveState(rewardRatio);
    if (main::LevelManager::Instance)
        main::LevelManager::Instance->object().keepAcrossScenes(false);
    RunSteps::leaveFor(RunSteps::menuBuildIndex, runObjects());
}

// Only now, because anything may still pause or slow the game in the rest of the frame that ends the run.
void GameManager::onDestroy() {
    // A duplicate that onCreate destroys is not the instance, so its end leaves the pauses of the
    // running game alone.
    if (instance == this)
        timeScalesBeforePause_.clear();
}

} // namespace korvanth
