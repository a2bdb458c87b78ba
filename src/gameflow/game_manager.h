// The hub of a level. The first one of a run stays alive through the scenes that portals lead to, and holds the run's
// counters, its pauses and the references through which the other parts of the game find each other.
//
// Its sources, by concern: game_manager.cpp (settings, keys, pauses, counters), _startup, _experience and _run_end.
#pragma once

#include "actors/timescale_items.h"
#include "core/running_level.h"
#include "engine/assets/sprite.h"
#include "engine/math/color.h"
#include "engine/render/volume.h"
#include "engine/scene/event.h"
#include "gameflow/experience_table.h"
#include "gameflow/map/dressed_map.h"
#include "gameflow/pause_stack.h"
#include "weapons/enemy_bullet_pool.h"

#include <map>
#include <unordered_map>

namespace korvanth {

class Camera;
class FloatingText;
class LevelEnabledItem;
class Light2D;
class Player;
class SaveManager;
class UIManager;
class VirtualCamera;
class Weapon;
namespace main {
class EnemySpawner;
}

class GameManager : public RunningLevel, public DressedMap {
public:
    enum class GameMode { Game, MapEditor };
    enum class OpMode { Normal, STG };
    enum class GameViewportType { TopDown, Platformer };

    static inline Ref<GameManager> instance;

    // Identity and switches; `RunningLevel` has more.

    /// Some rules differ by it; see `GameNames`.
    std::string gameName;
    GameMode gameMode = GameMode::Game;
    OpMode opMode = OpMode::Normal;
    GameViewportType viewportType = GameViewportType::TopDown;
    int frameRate = 60;
    /// The log's switch, unless a `LogManager` exists.
    bool logEnabled = false;
    bool isMobile = false;
    /// While off, the seconds until the next heartbeat do not count.
    bool heartbeatEnabled = true;
    /// Whether resuming may show the touch pad again.
    bool needTouchPad = true;

    // The level and its end

    /// Play the level after the highest one that the save lists as finished.
    bool useMinUnfinishedLevelAsCurrentLevelDefaultValue = false;
    std::vector<Ref<LevelEnabledItem>> levelEnabledItems;
    bool showPortalWhenLevelFinishing = false;
    Ref<Object> levelFinishedPortal;
    int maxReviveTimes = 2;
    int currentReviveTimes = 0;
    Event reviveCallback;

    // Coins and health

    float globalDropCoinProbabilityRatio = 1;
    /// The coins that the run had when the save was applied.
    int startPesos = 0;
    bool saveOnCollectCoin = false;
    Color coinCollectTextColor = Color::yellow;
    /// The price of the next upgrade, by the weapon's level.
    std::vector<int> weaponPrices;
    int realHpRestored = 0;
    int hpLosed = 0;

    // Experience

    int experience = 0;
    /// Read into `xpTable` at the start.
    std::string xpTableText;
    ExperienceTable xpTable;
    bool showChooseSkillPanelWhenLevelUp = true;
    float showChooseSkillPanelDelayBeforePause = 0.3f;
    float showChooseSkillPanelDelay = 1;

    // The scene. Any of these may be empty.

    Ref<Player> player;
    Ref<Weapon> weapon;
    Ref<korvanth::UIManager> UIManager;
    Ref<korvanth::SaveManager> SaveManager;
    Ref<Object> touchPad;
    std::vector<Ref<main::EnemySpawner>> spawners;
    TimescaleItems currentExecutingChangeTimescaleItems;

    // Pictures, and the templates that loot and effects copy

    std::vector<Sprite> playerSprites;
    std::vector<Sprite> weaponSprites;
    std::vector<Sprite> skillIcons;
    Ref<Object> gunHit;
    Ref<Object> bloodBag;
    Ref<Object> expItem;
    Ref<Object> coin;
    Ref<Object> dropShadow;
    Ref<Object> lightning;

    // The borders of the view, in world units

    bool autoSetScreenBorders = false;
    Vec2 screenBottomRightPosition;
    Vec2 screenTopLeftPosition;

    // Light and cameras. The "original" values are those of the start, for effects to return to.

    Ref<Light2D> globalLight;
    float globalLightOriginalIntensity = 0;
    Ref<Volume> volume, pauseVolume, timeStopVolume, lowSpeedVolume, playerDamagedVolume;
    VolumeProfile mainVolumeProfile, pauseVolumeProfile, timeStopVolumeProfile, lowSpeedVolumeProfile,
        playerDamagedVolumeProfile;
    float originalBloomIntensity = 2;
    Ref<Camera> mainCam;
    Ref<VirtualCamera> vcamMain;
    float vcamMainStartOrthographicSize = 0;
    Ref<VirtualCamera> bossCamera;
    Ref<VirtualCamera> bossDeathCamera;
    Ref<Object> cameraFollowForPC;
    Ref<Object> cameraFollowForMobile;

    /// The run's enemy bullets.
    EnemyBulletPool enemyBullets;

    void describe(Schema& schema) override;
    void onCreate() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    /// What is wrong with the experience table's text, if anything.
    static std::vector<std::string> check(const GameManager& manager);

    Progress progress() const override;
    void applySave(const Save& save, bool withCoins) override;
    bool isMapEditor() const override { return gameMode == GameMode::MapEditor; }
    std::string dialogueText() const override;

    // Pauses and speed

    /// Every modal screen pairs the two.
    void PauseGame();
    void ResumeGame();
    bool isPaused() const { return timeScalesBeforePause_.depth() > 0; }
    /// The way to slow, stop or restore game time: under a pause it takes effect when the last pause ends.
    static void setTimeScale(float scale);
    /// Does nothing in a level without one.
    void showTouchPad(bool show);

    // Counters. Setting coins, souls or kills refreshes the interface.

    int currentLevel() const { return currentLevel_; }
    void setCurrentLevel(int level);
    int pesos() const { return pesos_; }
    void setPesos(int pesos);
    int souls() const { return souls_; }
    void setSouls(int souls);
    int killCount() const { return killCount_; }
    void setKillCount(int count);
    int eliteEnemyKillCount() const { return eliteEnemyKillCount_; }
    /// A rise heals a player who has the skill for it.
    void setEliteEnemyKillCount(int count);
    float currentDifficultyRatio() const;
    int remainingReviveCount() const { return maxReviveTimes - currentReviveTimes; }

    /// Adds coins and shows the gain above the player.
    void increaseCoin(int amount);
    /// Buys the weapon's next level, if it has a price and the coins suffice.
    bool TryUpgradeWeapon();

    void OnUIChange();
    /// Null in a level without floating texts.
    FloatingText* ShowText(const std::string& msg, int fontSize, Color color, Vec3 position, Vec3 motion,
                           float duration, bool ignoreTimeScale = false);

    // Experience

    int GetCurrentLevel() const { return xpTable.levelFor(experience); }
    int GetXPToLevel(int level) const { return xpTable.experienceToFinish(level); }
    void GrantXP(int xp);
    Routine OnLevelUp(int levels);
    /// A skill choice outside a level-up. Start it on the game manager, which outlives a chest.
    Routine showChooseSkillPanel(bool hideTitleBar);

    // The save, and the end of a run

    void LoadState();
    void SaveState(float rewardRatio);

    void tryRevive();
    void playAds();
    void Respawn();

    /// The last enemy has fallen: shows the portal or the level-finished screen.
    void LevelFinished();
    Routine showLevelFinishedPortal();
    /// Reports a level as finished and records it in the save; without an argument, the current one.
    void setLevelFinished() { setLevelFinished(currentLevel_); }
    void setLevelFinished(int level);
    void nextLevel();
    /// The restaurant's quiz, which follows every even level.
    void showRandomEvent();
    void setBBQLevelFinished();

    void Restart();
    void LevelNotFinishBackToMainMenu();
    void BackToMainMenu(float rewardRatio);

private:
    std::vector<Object*> runObjects() const;
    void takeOverScene(const GameManager& arriving);
    Routine settleIntoScene();
    void setUpScene();
    void chooseLevel();
    void enterLevel(int level);
    void reportGameStart();
    void readExperienceTable();
    void setUpVolumes();
    void measureScreen();
    void setUpCameras();
    void setUpMapEditor();

    void openPauseMenu();
    bool mayShowTouchPad() const;

    void showGainedExperience(int xp);
    void announceLevelUp();
    bool isSkippingWaves() const;
    Object* skillPanel() const;
    Routine waitForSkillPanel();
    void openSkillPanel(bool hideTitleBar);

    int currentLevel_ = 1;
    int pesos_ = 0;
    int souls_ = 0;
    int killCount_ = 0;
    int eliteEnemyKillCount_ = 0;
    PauseStack timeScalesBeforePause_;

    /// Those who want the skill panel draw a number and are served in that order.
    int skillChoicesAsked_ = 0;
    int skillChoicesOpened_ = 0;
};

namespace Util {
/// Opens a guide in the level's interface; with `onlyOnceGlobal`, once in each save.
void startGuideDialogue(const std::string& key, bool onlyOnceGlobal);
} // namespace Util

} // namespace korvanth
