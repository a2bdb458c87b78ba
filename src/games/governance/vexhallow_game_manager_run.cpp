// The governance game's run: its start, pauses, level-ups, revives and ends.
#include "games/governance/vexhallow_game_manager.h"

#include "actors/player.h"
#include "core/names.h"
#include "core/save_manager.h"
#include "core/show.h"
#include "engine/input/input.h"
#include "engine/math/counting.h"
#include "engine/render/virtual_camera.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "gameflow/game_manager.h"
#include "gameflow/heartbeat.h"
#include "gameflow/run_steps.h"
#include "gameflow/seams.h"
#include "games/governance/vexhallow_ui_manager.h"
#include "platform/help_server.h"
#include "weapons/weapon.h"

namespace korvanth {
namespace {

constexpr int frameRate = 30;
constexpr int firstLevelBuildIndex = 1;

constexpr int levelUpTextSize = 30;
constexpr Vec3 levelUpMotion{0, 0.5f};
constexpr float levelUpDuration = 2;
constexpr float skillPanelDelay = 1;

} // namespace

void VexhallowGameManager::onCreate() {
    if (instance)
        return;
    instance = this;
    object().keepAcrossScenes();
    RunSteps::keepObjectNamed(ObjectNames::uiManager);
    // The survival manager beside it keeps no map of its own here: the editor and the save key work on this one's.
    Seams::get().levelMap.plug(*this, *this);
    // The run's start and its heartbeats are this manager's to report.
    Seams::get().levelReporter = this;
}

void VexhallowGameManager::start() {
    Log::setEnabled(logEnabled);
    Application::setTargetFrameRate(frameRate);
    const ApiParameters parameters{{"gameName", gameName}};
    startRoutine(Util::callApi("/gameStart", parameters));
    if (networkingEnabled)
        startHeartbeats(*this, {30, 60, 120}, [this] { return heartbeatEnabled; });
    shareReviveLimit();
    setUpScene();
    LoadState();
    LoadMap();
}

// An ad's reward revives through the survival manager, so its revives count here, and its death screen counts down
// from this limit.
void VexhallowGameManager::shareReviveLimit() {
    if (GameManager* survival = GameManager::instance) {
        survival->maxReviveTimes = maxReviveTimes;
        survival->reviveCallback.add(*this, [this] { ++currentReviveTimes; });
    }
}

void VexhallowGameManager::setUpScene() {
    for (const auto& [target, profile] :
         {std::pair(volume, mainVolumeProfile), std::pair(pauseVolume, pauseVolumeProfile),
          std::pair(playerDamagedVolume, playerDamagedVolumeProfile)})
        if (target)
            target->profile = profile;
    measureMap();
    VirtualCamera* camera = RunSteps::restartMainCamera();
    show(mapEditor, gameMode == GameMode::MapEditor);
    if (gameMode == GameMode::MapEditor)
        RunSteps::prepareEditorView(camera, globalLight);
}

void VexhallowGameManager::LoadState() {
    Log::info("Loading state...");
    if (SaveManager)
        SaveManager->LoadGame(true);
    if (const int level = GetCurrentLevel(); player && level != 1)
        player->SetLevel(level);
    RunSteps::placeAtSpawnPoint(player);
    OnUIChange();
}

void VexhallowGameManager::SaveState(float rewardRatio) {
    if (SaveManager)
        SaveManager->SaveGame(rewardRatio);
}

void VexhallowGameManager::update() {
    if (!Input::pressed(Key::Escape) || isMobile || !UIManager)
        return;
    // Where the two managers share one hub, a second toggle would undo the survival manager's.
    const GameManager* survival = GameManager::instance;
    if (!survival || survival->isMobile || survival->UIManager.get() != UIManager.get())
        UIManager->toggleMenu();
}

void VexhallowGameManager::PauseGame() {
    GameManager::setTimeScale(0);
}

void VexhallowGameManager::ResumeGame() {
    show(touchPad, true);
    GameManager::setTimeScale(1);
}

bool VexhallowGameManager::TryUpgradeWeapon() {
    const std::optional<int> price = RunSteps::affordableUpgrade(weapon, weaponPrices, pesos_);
    if (price) {
        setPesos(pesos_ - *price);
        weapon->UpgradeWeapon();
    }
    return price.has_value();
}

void VexhallowGameManager::GrantXP(int xp) {
    const int levelBefore = GetCurrentLevel();
    change(experience, addClamped(experience, xp));
    if (GetCurrentLevel() > levelBefore)
        startRoutine(OnLevelUp(GetCurrentLevel() - levelBefore));
}

Routine VexhallowGameManager::OnLevelUp(int levels) {
    for (int i = 0; i < levels; ++i) {
        if (player) {
            ShowText("LEVEL UP!", levelUpTextSize, Color::yellow, player->object().position(), levelUpMotion,
                     levelUpDuration);
            player->OnLevelUp();
        }
        OnUIChange();
        co_await seconds(skillPanelDelay);
        // Only the panel would resume the game.
        if (UIManager && UIManager->chooseSkillPanel) {
            PauseGame();
            // First, because a panel with nothing to offer resumes at once and shows the pad again.
            show(touchPad, false);
            UIManager->chooseSkillPanel->setActive(true);
        }
    }
}

void VexhallowGameManager::tryRevive() {
    if (remainingReviveCount() > 0)
        GameManager::instance->tryRevive();
}

void VexhallowGameManager::playAds() {
    GameManager::instance->playAds();
}

void VexhallowGameManager::Respawn() {
    if (networkingEnabled)
        startRoutine(Util::callApi("/respawn"));
    UIManager->HideDeathAnimation();
    player->Respawn();
    ++currentReviveTimes;
    // The player's death paused the game through the survival manager.
    if (GameManager* survival = GameManager::instance; survival && survival->isPaused())
        survival->ResumeGame();
    ResumeGame();
}

void VexhallowGameManager::LevelFinished() {
    if (showPortalWhenLevelFinishing && levelFinishedPortal) {
        startRoutine(showLevelFinishedPortal());
        return;
    }
    show(touchPad, false);
    PauseGame();
    UIManager->ShowLevelFinishedAnimation();
}

Routine VexhallowGameManager::showLevelFinishedPortal() {
    return RunSteps::revealPortal(bossCamera, levelFinishedPortal);
}

void VexhallowGameManager::Restart() {
    leaveRunFor(firstLevelBuildIndex);
}

void VexhallowGameManager::LevelNotFinishBackToMainMenu() {
    show(UIManager->levelNotFinishBackToMainMenuConfirmDialog, true);
}

void VexhallowGameManager::BackToMainMenu(float rewardRatio) {
    SaveState(rewardRatio);
    leaveRunFor(RunSteps::menuBuildIndex);
}

// The survival manager goes too: left behind, it would destroy the next scene's player and hub as duplicates.
void VexhallowGameManager::leaveRunFor(int buildIndex) {
    std::vector<Object*> run{&object()};
    for (const Component* member :
         std::initializer_list<const Component*>{player, UIManager, SaveManager, GameManager::instance})
        if (member)
            run.push_back(&member->object());
    RunSteps::leaveFor(buildIndex, run);
    ResumeGame();
}

} // namespace korvanth
