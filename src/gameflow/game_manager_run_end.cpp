// Saving, reviving, finishing a level and leaving it.
#include "actors/player.h"
#include "core/editions.h"
#include "core/save_manager.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/system/log.h"
#include "gameflow/game_manager.h"
#include "gameflow/heartbeat.h"
#include "gameflow/level_manager.h"
#include "platform/ads_initializer.h"
#include "platform/help_server.h"
#include "ui/ui_manager.h"
#include "weapons/weapon.h"

#include <algorithm>

namespace korvanth {
namespace {

constexpr int menuBuildIndex = 0;
constexpr int cutInPriority = 2;
constexpr float portalApproachTime = 2;
constexpr float portalLingerTime = 1;

} // namespace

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
    reviveCallback();
    ++currentReviveTimes;
    if (!isEdition(Editions::tembrel) && gameName != GameNames::dunmarrow && gameName != GameNames::quillane)
        showTouchPad(true);
    ResumeGame();
}

void GameManager::LevelFinished() {
    if (showPortalWhenLevelFinishing && levelFinishedPortal) {
        startRoutine(showLevelFinishedPortal());
    } else if (UIManager) {
        showTouchPad(false);
        PauseGame();
        UIManager->ShowLevelFinishedAnimation();
    }
}

Routine GameManager::showLevelFinishedPortal() {
    const Ref<VirtualCamera> camera = bossCamera;
    const Ref<Object> portal = levelFinishedPortal;
    if (camera) {
        camera->setEnabled(true);
        camera->follow = portal;
        camera->priority += cutInPriority;
    }
    co_await seconds(portalApproachTime);
    if (portal)
        portal->setActive(true);
    co_await seconds(portalLingerTime);
    if (camera)
        camera->priority -= cutInPriority;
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
    startRoutine(Util::callApi("/levelFinished", parameters));

    if (!SaveManager)
        return;
    std::vector<int>& finished = SaveManager->loadedSaveData.finishedLevels(ratio);
    if (std::ranges::count(finished, level) > 0)
        return;
    finished.push_back(level);
    SaveManager->SaveGame(SaveManager->loadedSaveData);
}

void GameManager::nextLevel() {
    setCurrentLevel(currentLevel_ + 1);
    if (main::LevelManager::Instance)
        ++main::LevelManager::Instance->level;
}

void GameManager::showRandomEvent() {
    if (currentLevel_ % 2 == 0 && UIManager && UIManager->applyQuestionDialog)
        UIManager->applyQuestionDialog->setActive(true);
}

void GameManager::setBBQLevelFinished() {
    setLevelFinished();
    showRandomEvent();
    nextLevel();
    Restart();
}

void GameManager::Restart() {
    Log::info("Restart: load scene index: {}", Scenes::activeIndex());
    leaveRunFor(Scenes::activeIndex());
}

void GameManager::LevelNotFinishBackToMainMenu() {
    if (UIManager && UIManager->levelNotFinishBackToMainMenuConfirmDialog)
        UIManager->levelNotFinishBackToMainMenuConfirmDialog->setActive(true);
}

void GameManager::BackToMainMenu(float rewardRatio) {
    SaveState(rewardRatio);
    if (main::LevelManager::Instance)
        main::LevelManager::Instance->object().keepAcrossScenes(false);
    leaveRunFor(menuBuildIndex);
}

void GameManager::leaveRunFor(int buildIndex) {
    for (Object* member : runObjects())
        member->keepAcrossScenes(false);
    Scenes::load(buildIndex);
}

// Only now, because anything may still pause or slow the game in the rest of the frame that ends the run.
void GameManager::onDestroy() {
    if (instance == this)
        timeScalesBeforePause_.clear();
}

} // namespace korvanth
