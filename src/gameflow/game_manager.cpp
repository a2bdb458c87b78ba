// The game manager's settings, keys, pauses and counters.
#include "gameflow/game_manager.h"

#include "actors/player.h"
#include "core/editions.h"
#include "core/save_manager.h"
#include "core/skill_keys.h"
#include "enemies/enemy_spawner.h"
#include "engine/input/input.h"
#include "engine/math/counting.h"
#include "engine/render/impulse_source.h"
#include "engine/render/light_2d.h"
#include "engine/render/tilemap.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/schema.h"
#include "engine/system/text.h"
#include "engine/widgets/text.h"
#include "gameflow/level_enabled_item.h"
#include "gameflow/level_manager.h"
#include "gameflow/run_steps.h"
#include "ui/dialogue.h"
#include "ui/ui_manager.h"
#include "weapons/weapon.h"

namespace korvanth {
namespace {

/// After the save keeper, and before all that looks for the game manager when it is created.
constexpr int creationPriority = -100;
// A share of the player's maximum health, not of what is missing.
constexpr float eliteHealFraction = 0.1f;

constexpr int coinTextSize = 20;
constexpr Vec3 coinTextMotion{0, 0.5f};
constexpr float coinTextDuration = 0.5f;

} // namespace

void GameManager::describe(Schema& schema) {
    RunningLevel::describe(schema);
    schema.priority(creationPriority);
    describeMap(schema);
    KORVANTH_SETTINGS(schema, gameName, gameMode, opMode, viewportType, frameRate, logEnabled, isMobile, isDebug,
                      isColorSpaceGamma, networkingEnabled, heartbeatEnabled, needTouchPad);
    KORVANTH_SETTINGS(schema, currentLevel_, useMinUnfinishedLevelAsCurrentLevelDefaultValue, levelEnabledItems,
                      showPortalWhenLevelFinishing, levelFinishedPortal, maxReviveTimes, currentReviveTimes,
                      reviveCallback);
    KORVANTH_SETTINGS(schema, pesos_, globalDropCoinProbabilityRatio, startPesos, saveOnCollectCoin,
                      coinCollectTextColor, weaponPrices, realHpRestored, hpLosed);
    KORVANTH_SETTINGS(schema, experience, xpTableText, xpTable, showChooseSkillPanelWhenLevelUp,
                      showChooseSkillPanelDelayBeforePause, showChooseSkillPanelDelay);
    KORVANTH_SETTINGS(schema, player, weapon, UIManager, SaveManager, touchPad, spawners);
    KORVANTH_SETTINGS(schema, playerSprites, weaponSprites, skillIcons, gunHit, bloodBag, expItem, coin, dropShadow,
                      lightning);
    KORVANTH_SETTINGS(schema, autoSetScreenBorders, screenBottomRightPosition, screenTopLeftPosition);
    KORVANTH_SETTINGS(schema, globalLight, volume, pauseVolume, timeStopVolume, lowSpeedVolume, playerDamagedVolume,
                      mainVolumeProfile, pauseVolumeProfile, timeStopVolumeProfile, lowSpeedVolumeProfile,
                      playerDamagedVolumeProfile, originalBloomIntensity);
    KORVANTH_SETTINGS(schema, bossCamera, bossDeathCamera, cameraFollowForPC, cameraFollowForMobile,
                      vcamImpulseSources);

    // Unlike the plain fields above, these go through the setters, so writing one has the setter's
    // side effects: coins, souls and kills refresh the interface, and a rise in elite kills may
    // heal. Those given only a getter are derived from other state.
    schema.property("currentLevel", &GameManager::currentLevel, &GameManager::setCurrentLevel);
    schema.property("pesos", &GameManager::pesos, &GameManager::setPesos);
    schema.property("souls", &GameManager::souls, &GameManager::setSouls);
    schema.property("killCount", &GameManager::killCount, &GameManager::setKillCount);
    schema.property("eliteEnemyKillCount", &GameManager::eliteEnemyKillCount, &GameManager::setEliteEnemyKillCount);
    schema.property("remainingReviveCount", &GameManager::remainingReviveCount);
    schema.property("playerLevel", &GameManager::GetCurrentLevel);
    schema.property("isPaused", &GameManager::isPaused);
    schema.property("allEnemyBullets", [](GameManager& self) { return self.enemyBullets.allEnemyBullets; });

    KORVANTH_OPERATIONS(schema, &GameManager::PauseGame, &GameManager::ResumeGame, &GameManager::openPauseMenu,
                        &GameManager::increaseCoin, &GameManager::TryUpgradeWeapon, &GameManager::OnUIChange,
                        &GameManager::GrantXP, &GameManager::showChooseSkillPanel, &GameManager::SaveState);
    KORVANTH_OPERATIONS(schema, &GameManager::tryRevive, &GameManager::playAds, &GameManager::Respawn,
                        &GameManager::LevelFinished, &GameManager::nextLevel, &GameManager::showRandomEvent,
                        &GameManager::setBBQLevelFinished, &GameManager::Restart,
                        &GameManager::LevelNotFinishBackToMainMenu, &GameManager::BackToMainMenu);
    schema.operation("SaveMap", [](GameManager& self) { self.SaveMap(); });
    schema.operation("UndoMap", [](GameManager& self) { self.UndoMap(); });
    // The lambda picks the overload without an argument; the bare member address would be
    // ambiguous.
    schema.operation("setLevelFinished", [](GameManager& self) { self.setLevelFinished(); });
}

void GameManager::update() {
    // More than one manager can exist for a time. Only the one in `instance` may read the keys, or
    // a single press would act twice.
    if (instance != this || !UIManager)
        return;
    if (Input::pressed(Key::Escape) && !isMobile)
        UIManager->toggleMenu();
    // P only opens the menu, whereas Escape toggles, and P also works when `isMobile` is set.
    if (Input::pressed(Key::P))
        openPauseMenu();
}

// Only the menu's own button resumes, so there is one pause for it, and none without it.
void GameManager::openPauseMenu() {
    if (!UIManager || !UIManager->pauseMenu || UIManager->pauseMenu->active())
        return;
    PauseGame();
    UIManager->showPauseMenu();
}

// Pauses nest: each call adds to the stack, and `isPaused` stays true until every one has been
// matched by a `ResumeGame`.
void GameManager::PauseGame() {
    timeScalesBeforePause_.pause();
}

void GameManager::ResumeGame() {
    // Asked on every resume, also on one that leaves other pauses open.
    if (mayShowTouchPad())
        showTouchPad(true);
    timeScalesBeforePause_.resume();
}

// Under a manager the speed must go through the stack, since setting the clock directly would set
// a paused game moving. Without a manager there is no stack, so the clock is set at once.
void GameManager::setTimeScale(float scale) {
    if (instance)
        instance->timeScalesBeforePause_.setSpeed(scale);
    else
        Time::setScale(scale);
}

// Any one condition is enough to keep the pad hidden. `showTouchPad` does not check this itself,
// so a caller that passes true has to ask here first.
bool GameManager::mayShowTouchPad() const {
    return needTouchPad && !isMapEditor() && gameName != GameNames::dunmarrow && !isEdition(Editions::tembrel) &&
           !isTileEdition();
}

void GameManager::showTouchPad(bool show) {
    if (touchPad)
        touchPad->setActive(show);
}

void GameManager::setCurrentLevel(int level) {
    // Stored before the interface is looked for, so the number is right even where no text shows
    // it. The text is written directly, without a call to `OnUIChange`.
    currentLevel_ = level;
    if (!UIManager || !UIManager->currentLevelText)
        return;
    UIManager->currentLevelText->text = std::to_string(level);
    Log::info("set UIManager.currentLevelText: {}", level);
}

// Stores what it is given, without a limit. The callers do the checking: `increaseCoin` adds
// through `addClamped`, and `TryUpgradeWeapon` asks for an affordable price first.
void GameManager::setPesos(int pesos) {
    pesos_ = pesos;
    OnUIChange();
}

void GameManager::setSouls(int souls) {
    souls_ = souls;
    OnUIChange();
}

void GameManager::setKillCount(int count) {
    killCount_ = count;
    OnUIChange();
}

void GameManager::setEliteEnemyKillCount(int count) {
    // `std::exchange` stores the new count and returns the old one, so the count is kept even when
    // nothing else happens. Setting it back to 0, or to the same number, is no rise. A jump from 2
    // to 5 is one rise and heals once.
    const bool rose = count > std::exchange(eliteEnemyKillCount_, count);
    const SkillRecord* skill = rose && player ? player->findSkill(SkillKeys::increaseMaxHpWhenKillElite) : nullptr;
    // A record at level 0 counts as not having the skill, and higher levels do not heal more. With
    // a maximum of 84, a tenth is 8.4, so 8 points are added.
    if (skill && skill->skillLevel != 0)
        player->setHitPoint(player->hitPoint() +
                            roundToInt(static_cast<float>(player->maxHitPoint()) * eliteHealFraction));
}

// The ratio belongs to the level manager; no copy is kept here that could fall behind.
float GameManager::currentDifficultyRatio() const {
    return main::LevelManager::currentDifficultyRatio();
}

void GameManager::increaseCoin(int amount) {
    // A plain `+` on two large ints could overflow, which is undefined. `setPesos` also refreshes
    // the interface, so nothing more is needed for that.
    setPesos(addClamped(pesos_, amount));
    // The text shows `amount` itself, not the difference in `pesos_`. Without a player there is no
    // place to show it, but the coins are still added.
    if (player)
        ShowText(fmt::format("+{}", amount), coinTextSize, coinCollectTextColor, player->object().position(),
                 coinTextMotion, coinTextDuration);
}

bool GameManager::TryUpgradeWeapon() {
    // An empty result covers every reason to refuse. `weapon` is used below without a test of its
    // own, so this must give no price when there is no weapon.
    const std::optional<int> price = RunSteps::affordableUpgrade(weapon, weaponPrices, pesos_);
    if (!price)
        return false;
    // The coins are taken before the weapon changes, so the refresh inside `setPesos` still sees
    // the weapon at its old level.
    setPesos(pesos_ - *price);
    weapon->UpgradeWeapon();
    return true;
}

// The counters' setters end here, also in a level without an interface; the numbers then change
// and only the drawing is skipped.
void GameManager::OnUIChange() {
    if (UIManager)
        UIManager->UIUpdate();
}

FloatingText* GameManager::ShowText(const std::string& msg, int fontSize, Color color, Vec3 position, Vec3 motion,
                                    float duration, bool ignoreTimeScale) {
    if (!UIManager)
        return nullptr;
    return UIManager->ShowText(msg, fontSize, color, position, motion, duration, nullptr, ignoreTimeScale);
}

// Joins the texts with nothing between them. A missing interface or dialogue gives an empty
// string, the same as a dialogue without text.
std::string GameManager::dialogueText() const {
    return UIManager && UIManager->dialogue ? join(UIManager->dialogue->texts(), "") : "";
}

void Util::startGuideDialogue(const std::string& key, bool onlyOnceGlobal) {
    const GameManager* game = GameManager::instance;
    // Each link on the way to the guide may be missing. The request is then dropped, not kept for
    // a later scene.
    if (game && game->UIManager && game->UIManager->guideDialogue)
        game->UIManager->guideDialogue->startGuideDialogue(key, onlyOnceGlobal);
}

} // namespace korvanth
