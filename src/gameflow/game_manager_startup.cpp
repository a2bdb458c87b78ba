// How a run begins, and how it carries on into the scene behind a portal.
#include "actors/player.h"
#include "core/log_manager.h"
#include "core/names.h"
#include "core/save_manager.h"
#include "core/show.h"
#include "core/util.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/tilemap.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/object.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/system/text.h"
#include "gameflow/game_manager.h"
#include "gameflow/heartbeat.h"
#include "gameflow/level_enabled_item.h"
#include "gameflow/level_manager.h"
#include "gameflow/run_steps.h"
#include "gameflow/seams.h"
#include "platform/help_server.h"
#include "ui/character_hud.h"
#include "ui/ui_manager.h"
#include "weapons/weapon.h"

#include <fmt/format.h>

#include <algorithm>

namespace korvanth {
namespace {

constexpr float editorSpeedBonus = 1.5f;
constexpr int editorHitPoints = 100000;

// Gives the level after the highest finished one, not the first gap: 1, 2 and 5 give 6, and an
// empty list gives 1. The save manager must exist, so callers wait for it or test isReady first.
int firstUnfinishedLevel() {
    const std::vector<int>& finished = SaveManager::Instance->loadedSaveData.levelsFinished;
    return finished.empty() ? 1 : std::ranges::max(finished) + 1;
}

} // namespace

void GameManager::onCreate() {
    if (instance) {
        // The kept manager takes the new scene's references before the duplicate goes. runObjects
        // is called on the duplicate here, so what gets destroyed is its own player, UI and save
        // manager, and itself.
        instance->takeOverScene(*this);
        for (Object* duplicate : runObjects())
            duplicate->destroy();
        return;
    }
    instance = this;
    current = this;
    object().keepAcrossScenes();
    RunSteps::keepObjectNamed(ObjectNames::uiManager);
    RunSteps::keepObjectNamed(ObjectNames::saveManager);
}

void GameManager::start() {
    Log::info("layer collsion mask: {}", static_cast<int>(Physics::collisionMask(Layer()).bits));
    if (!LogManager::Instance)
        Log::setEnabled(logEnabled);
    Application::setTargetFrameRate(frameRate);
    // Comes before reportGameStart, which sends currentLevel_.
    chooseLevel();
    // A level reporter plugged into the seams replaces both the start report and the heartbeats.
    const bool reportsItself = Seams::get().levelReporter.get() == nullptr;
    if (reportsItself)
        reportGameStart();
    guarded("the experience table", [this] { readExperienceTable(); });
    // The gaps add up, so with the switch on throughout, reports go out after 5, 15, 45, 105 and
    // 225 seconds, then every 120.
    if (networkingEnabled && reportsItself)
        startHeartbeats(*this, {5, 10, 30, 60, 120}, [this] { return heartbeatEnabled; });
    setUpScene();
    // Needs setUpScene first, which finds vcamMain and notes the light's original intensity before
    // the editor view is prepared.
    setUpMapEditor();
    dressMap();
    guarded("loading the state", [this] { LoadState(); });
    // The wait for the save counts game time, which the title stops; the title and the spawners need the level now.
    if (useMinUnfinishedLevelAsCurrentLevelDefaultValue && SaveManager::isReady())
        setCurrentLevel(firstUnfinishedLevel());
    LoadMap();
}

// Parses the text only to see whether it throws, and drops the result. An empty list means that
// the table can be read.
std::vector<std::string> GameManager::check(const GameManager& manager) {
    try {
        ExperienceTable::parse(manager.xpTableText);
        return {};
    } catch (const std::exception& fault) {
        return {fmt::format("xpTableText: {}", fault.what())};
    }
}

/// The objects that make up a run and pass through portals with it.
std::vector<Object*> GameManager::runObjects() const {
    std::vector<Object*> objects;
    for (const Component* member : std::initializer_list<const Component*>{player, this, UIManager, SaveManager})
        if (member)
            objects.push_back(&member->object());
    return objects;
}

// The cameras, lights and spawners of the last scene went with it. The manager that arrives knows the new ones.
void GameManager::takeOverScene(const GameManager& arriving) {
    // Copies each listed field from the arriving manager, empty ones included. A new field that
    // refers to something in the scene must be added to these lists, or it would still refer to
    // the scene left behind.
    const auto take = [&](auto... fields) { ((this->*fields = arriving.*fields), ...); };
    take(&GameManager::spawners, &GameManager::showPortalWhenLevelFinishing, &GameManager::levelFinishedPortal);
    take(&GameManager::mapBorderTopLeftPoint, &GameManager::mapBorderBottomRightPoint, &GameManager::mapMainTilemap);
    take(&GameManager::globalLight, &GameManager::volume, &GameManager::pauseVolume, &GameManager::timeStopVolume,
         &GameManager::lowSpeedVolume, &GameManager::playerDamagedVolume);
    take(&GameManager::bossCamera, &GameManager::bossDeathCamera);
    vcamImpulseSources = arriving.vcamImpulseSources;
    // Runs on this manager, since the arriving one is destroyed straight after.
    startRoutine(settleIntoScene());
}

Routine GameManager::settleIntoScene() {
    RunSteps::placeAtSpawnPoint(player);
    if (UIManager && UIManager->characterHUD)
        showObjectOf(UIManager->characterHUD->bottomHpBar, false); // Its boss has stayed behind.
    co_await nextFrame();                                          // The rest of the scene has yet to be created.
    // Of the steps in start, only this one is repeated behind a portal. The level, the experience
    // table and the loaded state carry on as they were.
    setUpScene();
}

void GameManager::chooseLevel() {
    // The save takes precedence over the level manager's choice. With neither, currentLevel_ keeps
    // its value.
    if (useMinUnfinishedLevelAsCurrentLevelDefaultValue) {
        SaveManager::whenReady(*this, [this] {
            Log::info("levelsFinished count: {}", SaveManager::Instance->loadedSaveData.levelsFinished.size());
            enterLevel(firstUnfinishedLevel());
        });
    } else if (main::LevelManager::Instance) {
        enterLevel(main::LevelManager::Instance->level);
    }
}

void GameManager::enterLevel(int level) {
    setCurrentLevel(level);
    for (const Ref<LevelEnabledItem>& item : levelEnabledItems) {
        // Level 5 shows items with a minLevel up to and including 5. Higher ones are left as the
        // scene has them, not hidden.
        if (!item || item->minLevel > level)
            continue;
        item->object().setActive(true);
        item->revealed();
        // Whether a guide has been shown is in the save, which may not have been read yet.
        if (item->showGuideDialogue)
            SaveManager::whenReady(*this, [key = item->guideDialogueKey] { Util::startGuideDialogue(key, true); });
    }
}

void GameManager::reportGameStart() {
    const ApiParameters parameters{{"gameName", gameName},
                                   {"difficulty", toText(currentDifficultyRatio())},
                                   {"level", std::to_string(currentLevel_)}};
    startRoutine(Util::callApi("/gameStart", parameters));
}

void GameManager::readExperienceTable() {
    // A blank text leaves the table as it is.
    if (!isBlank(xpTableText))
        xpTable = ExperienceTable::parse(xpTableText);
    if (isDebug)
        Log::info("xp table: {}", fmt::format("{}", fmt::join(xpTable.entries(), "\n")));
}

void GameManager::setUpScene() {
    // Read anew for each scene, since takeOverScene may have brought another light.
    if (globalLight)
        globalLightOriginalIntensity = globalLight->intensity;
    setUpVolumes();
    measureMap();
    if (autoSetMapBorders && needUpdateRegionExplored && player && !regionExplored)
        startRoutine(exploreAround(&player->object()));
    measureScreen();
    setUpCameras();
}

void GameManager::setUpVolumes() {
    // The volumes belong to the scene, but the profiles are this manager's own and are not taken
    // over, so they are assigned again after each portal.
    const std::pair<Volume*, const VolumeProfile&> assignments[] = {
        {volume, mainVolumeProfile},
        {pauseVolume, pauseVolumeProfile},
        {timeStopVolume, timeStopVolumeProfile},
        {lowSpeedVolume, lowSpeedVolumeProfile},
        {playerDamagedVolume, playerDamagedVolumeProfile},
    };
    for (const auto& [target, profile] : assignments)
        if (target)
            target->profile = profile;
    if (mainVolumeProfile)
        originalBloomIntensity = mainVolumeProfile.bloomIntensity();
}

void GameManager::measureScreen() {
    if (!autoSetScreenBorders && opMode != OpMode::STG)
        return;
    // Mixes the two known corners to get the others. With bottom left (-8, -4) and top right (8,
    // 4), the bottom right is (8, -4) and the top left (-8, 4).
    screenBottomRightPosition = {Util::screenTr().x, Util::screenBl().y};
    screenTopLeftPosition = {Util::screenBl().x, Util::screenTr().y};
}

void GameManager::setUpCameras() {
    mainCam = Camera::main();
    vcamMain = RunSteps::restartMainCamera();
    // Both cut-in cameras start switched off, so that the main one has the view.
    for (VirtualCamera* cutIn : {bossCamera, bossDeathCamera})
        if (cutIn)
            cutIn->setEnabled(false);
    if (!vcamMain)
        return;
    vcamMainStartOrthographicSize = vcamMain->orthographicSize;
    // With no target set for the platform, the camera goes on following what the scene gave it.
    if (Object* target = isMobile ? cameraFollowForMobile : cameraFollowForPC)
        vcamMain->follow = target;
}

void GameManager::setUpMapEditor() {
    if (mapEditor)
        mapEditor->setActive(isMapEditor());
    if (!isMapEditor())
        return;
    RunSteps::prepareEditorView(vcamMain, globalLight);
    showTouchPad(false);
    if (player) {
        // Added to the present multiple, not multiplied: 1 becomes 2.5.
        player->setSpeedMultiple(player->speedMultiple() + editorSpeedBonus);
        player->setMaxHitPoint(editorHitPoints);
    }
}

void GameManager::LoadState() {
    Log::info("Loading state...");
    if (SaveManager)
        SaveManager->LoadGame(true);
    // Follows LoadGame, because the level depends on the experience that the save brings. Level 1
    // needs no call.
    if (player && GetCurrentLevel() != 1)
        player->SetLevel(GetCurrentLevel());
    RunSteps::placeAtSpawnPoint(player);
    OnUIChange();
}

void GameManager::applySave(const Save& save, bool withCoins) {
    // Without coins, the money of the run and its starting amount stay untouched. With them, both
    // get the same value, so the run begins with nothing gained.
    if (withCoins) {
        startPesos = save.pesos;
        setPesos(save.pesos);
    }
    // Set directly and not through GrantXP, which would announce level-ups and open the skill
    // panel for experience earned earlier.
    experience = save.experience;
    if (weapon)
        weapon->SetWeaponLevel(save.WeaponLevel);
    if (player)
        player->rage = static_cast<float>(save.rage);
    // Comes last, so that the listener finds the save already applied to the manager, weapon and
    // player.
    Seams::get().saveApplied(save);
}

} // namespace korvanth
