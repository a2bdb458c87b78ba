// The tile game's settings, and how a level is started, won, lost and left.
#include "games/tiles/three_tiles_match_game_manager.h"

#include "core/save_manager.h"
#include "core/show.h"
#include "engine/render/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/system/log.h"
#include "engine/widgets/button.h"
#include "gameflow/game_manager.h"
#include "games/tiles/sheep.h"
#include "games/tiles/tile_layout.h"
#include "platform/help_server.h"
#include "ui/death_menu.h"
#include "ui/ui_manager.h"

#include <algorithm>

namespace korvanth::ThreeTilesMatch {

using Manager = ThreeTilesMatchGameManager;

void Manager::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, mode, uiManager, currentLevel, finished, winNeedEnemyDefeated);
    KORVANTH_SETTINGS(schema, tilesConfigText, tileTemplate, cardSprites, cardAreaTopLeftPoint, filter, tiles,
                      numberOfTiles);
    KORVANTH_SETTINGS(schema, tileMatchingList, tileMatchingMaxCapacity, matchingArea, matchedParticle,
                      moveToMatchAreaDuration, matchEffectDelay);
    KORVANTH_SETTINGS(schema, bossLevelEnemyTemplates, enemyTemplate, enemy, enemyHpBar, player, playerHpBar,
                      reviveOffer, useCustomPlayerStartPosition, customPlayerStartPosition, currentLevelEachDamage);
    KORVANTH_OPERATIONS(schema, &Manager::setNormalMode, &Manager::setFightMode, &Manager::startGame,
                        &Manager::restartLevel, &Manager::nextLevel, &Manager::backToMainMenu, &Manager::shuffle,
                        &Manager::tryRevert, &Manager::tryRevive);
    // Goes through a lambda because startLevel has two overloads, and its bare address would not
    // say which one is meant.
    schema.operation("startLevel", [](Manager& self) { self.startLevel(); });
}

// Checks the manager's own layouts and those of each enemy template, with the template's name
// before its faults. Empty entries and templates without an EnemySheep are skipped.
std::vector<std::string> Manager::check(const Manager& manager) {
    const std::size_t pictures = manager.cardSprites.size();
    std::vector<std::string> faults = layoutFaults(manager.tilesConfigText, pictures);
    // A copy, so that the default template can be added and checked with the others while the
    // setting stays as it is.
    std::vector<Ref<Object>> enemies = manager.bossLevelEnemyTemplates;
    enemies.push_back(manager.enemyTemplate);
    for (const Object* each : enemies)
        if (const EnemySheep* sheep = each ? each->component<EnemySheep>() : nullptr)
            for (const std::string& fault : layoutFaults(sheep->tilesConfigText, pictures))
                faults.push_back(each->name() + ": " + fault);
    return faults;
}

void Manager::onCreate() {
    Instance = this;
    // Counts the cards that already stand in the scene; a dealt board replaces the number with its
    // own.
    numberOfTiles = static_cast<int>(Object::findAll<Tile>().size());
    Seams::get().levelSource.plug(*this, *this);
    Seams::get().adRewarded.add(*this, [this](AdsIntention intention) { grantReward(intention); });
}

void Manager::start() {
    InitPositions();
}

void Manager::update() {
    if (Button* undo = uiManager->revertButton ? uiManager->revertButton->component<Button>() : nullptr)
        undo->interactable = canRevert();
    // Taps count only while the level is not lost. The loss itself is reported once, as lose sets
    // the flag that only a revive or a new board clears again.
    if (!isLost())
        handleTap();
    else if (!finished)
        lose();
    // Asked after the loss, so if both sheep are down in the same frame, the level is lost.
    if (winNeedEnemyDefeated && !finished && isEnemyDefeated())
        levelFinished(true);
}

void Manager::setNormalMode() {
    mode = GameMode::Normal;
    winNeedEnemyDefeated = false;
}

void Manager::setFightMode() {
    mode = GameMode::Fight;
    winNeedEnemyDefeated = true;
}

// Without an enemy the previous template stays. In a fight, the boss list can still replace it
// when createEnemy runs.
void Manager::startLevel(int index, Object* levelEnemy) {
    if (levelEnemy)
        enemyTemplate = levelEnemy;
    startGame(index);
}

void Manager::startGame(int level) {
    showLevelControls(true);
    show(uiManager->backButton, true);
    currentLevel = level;
    restorePlayer();
    // The enemy has to be there before the cards are dealt, since it may bring its own layouts and
    // its own damage per match.
    if (mode == GameMode::Fight)
        prepareBattle();
    dealAnew();
    const ApiParameters parameters{{"mode", enumName(mode)}};
    startRoutine(Util::callApi("/startGame", parameters));
}

// Starts the current level over without the entrance: in a fight the player is healed and a fresh
// enemy is made, but the player is not walked to its place again as in startGame.
void Manager::startLevel() {
    if (mode == GameMode::Fight) {
        restorePlayer();
        createEnemy();
    }
    dealAnew();
}

void Manager::nextLevel() {
    ++currentLevel;
    startLevel();
}

void Manager::backToMainMenu() {
    clearTiles();
    showLevelControls(false);
    show(uiManager->battleButton, true);
    // Only a battle has stored the place and scale that endBattle sends the player back to.
    if (inBattle_)
        endBattle();
    // Has to follow clearTiles, which resets the flag. It keeps update from announcing a win or a
    // loss behind the menu.
    finished = true;
}

// The old board goes first, because generateTiles adds to the list of cards and does not empty it.
void Manager::dealAnew() {
    clearTiles();
    generateTiles(currentLevel);
    // Levels count from 0 inside and from 1 on the screen.
    showNumber(uiManager->currentLevelText, currentLevel + 1);
}

void Manager::showLevelControls(bool shown) {
    show(uiManager->startButton, !shown);
    show(uiManager->revertButton, shown);
    show(uiManager->matchingArea, shown);
}

// There are two ways to lose: a full bar, or a player without hit points. takeTile removes a match
// before this is asked again, so a card that fills the last slot and completes a match does not
// lose. If there is no player, or it is no fighter, only the bar counts.
bool Manager::isLost() const {
    const Fighter* fighter = player ? player->component<Fighter>() : nullptr;
    return MatchArrayIsFull() || (fighter && fighter->hitPoint() == 0);
}

void Manager::lose() {
    Log::info("Level lost.");
    finished = true;
    // The pause would hold cards short of their slots, and the full bar is what the player must see.
    for (std::size_t slot = 0; slot < tileMatchingList.size(); ++slot)
        tileMatchingList[slot]->placeAt(slotPositions.at(slot));
    // A revive empties no slot, so with a full bar it would be lost again at once.
    show(reviveOffer, !MatchArrayIsFull());
    uiManager->ShowDeathAnimation(uiManager->deathMenuAnim, UIManager::LevelEndResult::Lose);
    GameManager::instance->PauseGame();
}

// Must stay the last step of takeTile, since a new deal empties the lists that it works on.
// Matched cards leave the bar's list at once, so this can hold while they are still shrinking.
void Manager::CheckWinCondition() {
    if (numberOfTiles != 0 || !tileMatchingList.empty())
        return;
    // Where the enemy must fall, clearing the board is no win: the next board is dealt and the
    // fight goes on until update finds the enemy defeated.
    if (winNeedEnemyDefeated)
        dealAnew();
    else
        levelFinished(false);
}

// The argument tells how the level was won and thus where it is recorded: update passes true for a
// defeated enemy, CheckWinCondition false for a cleared board.
void Manager::levelFinished(bool bossMode) {
    finished = true;
    Log::info("Level Completed.");
    // The finished screen comes at once, while the last match's cards still wait in the bar to shrink; they go now.
    for (Object* picture : shrinking_)
        if (picture)
            picture->destroy();
    uiManager->ShowLevelFinishedAnimation();
    const ApiParameters parameters{{"level", std::to_string(currentLevel)}, {"mode", enumName(mode)}};
    startRoutine(Util::callApi("/levelFinished", parameters));
    fillLevelFinishedMenu();
    recordFinishedLevel(bossMode);
}

void Manager::fillLevelFinishedMenu() {
    const Object* panel = uiManager->levelFinishedMenu;
    const DeathMenu* menu = panel ? panel->component<DeathMenu>() : nullptr;
    if (!menu)
        return;
    showText(menu->currentLevelText, fmt::format("第{0}关", currentLevel + 1));
    // A fight is as long as the list of bosses. If that is empty, the number of layouts counts, as
    // in normal mode.
    const bool byEnemies = mode == GameMode::Fight && !bossLevelEnemyTemplates.empty();
    // Shown only if there is a level after this one. With 5 levels, index 3 shows the button
    // because 4 < 5, and index 4 hides it.
    show(menu->nextLevelButton, currentLevel + 1 < (byEnemies ? std::ssize(bossLevelEnemyTemplates) : levelCount()));
}

void Manager::recordFinishedLevel(bool bossMode) const {
    // Without a save manager the level still ends as usual; it is just not recorded.
    if (!SaveManager::Instance)
        return;
    Save& save = SaveManager::Instance->loadedSaveData;
    std::vector<int>& levels = bossMode ? save.bossLevelsFinished : save.levelsFinished;
    // Levels are stored as the player sees them, from 1, and once at most, so winning the same
    // level again neither adds an entry nor saves.
    if (std::ranges::count(levels, currentLevel + 1) > 0)
        return;
    levels.push_back(currentLevel + 1);
    SaveManager::Instance->SaveGame(save);
}

} // namespace korvanth::ThreeTilesMatch
