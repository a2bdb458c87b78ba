/*
 * Sets a scene up for one of two modes and then runs it. In Fight the enemy spawner and the player
 * are active; in Normal the tembrel is shown instead, and each left click strikes the enemy and
 * earns experience. The mode is settled in onCreate before the scene is arranged, and a routine
 * begun in start saves the game at intervals.
 */
#include "gameflow/tembrel_manager.h"

#include "actors/damag.h"
#include "actors/player.h"
#include "core/show.h"
#include "enemies/enemy_spawner.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "gameflow/game_manager.h"
#include "gameflow/level_manager.h"
#include "ui/character_hud.h"
#include "ui/timer_ui.h"
#include "ui/ui_manager.h"
#include "ui/value_bar.h"

namespace korvanth {
namespace {

/// After the player and the run clock, which it may have to hide.
constexpr int creationPriority = 100;
constexpr float firstSaveDelay = 3;
constexpr float saveInterval = 2;

} // namespace

void TembrelManager::describe(Schema& schema) {
    Component::describe(schema);
    schema.priority(creationPriority);
    KORVANTH_SETTINGS(schema, mode, enemySpawner, tembrel, enemy, started);
}

void TembrelManager::onCreate() {
    if (!Instance)
        Instance = this;
    // A game mode other than these two, or no level manager at all, leaves the mode as the scene
    // set it.
    if (const main::LevelManager* choices = main::LevelManager::Instance) {
        if (choices->gameMode() == "fight")
            mode = GameMode::Fight;
        else if (choices->gameMode() == "normal")
            mode = GameMode::Normal;
    }
    arrangeScene();
}

void TembrelManager::start() {
    startRoutine(autosave());
}

void TembrelManager::update() {
    if (Input::pressed(Key::MouseLeft)) {
        started = true;
        if (mode == GameMode::Normal)
            strike();
    }
    // Tested apart from the press, so a press and release within one frame still strikes but
    // leaves started false.
    if (Input::released(Key::MouseLeft))
        started = false;
}

void TembrelManager::arrangeScene() {
    const bool fight = mode == GameMode::Fight;
    if (enemySpawner)
        enemySpawner->setEnabled(fight);
    show(tembrel, !fight);
    // Fight leaves the timer as it was and does not switch it on; in the same way, Normal leaves
    // the back button below alone.
    if (!fight)
        showObjectOf(TimerUI::Instance, false);

    const GameManager* game = GameManager::instance;
    // Without a game manager the spawner, the tembrel and the timer are already arranged, and the
    // rest is skipped.
    if (!game)
        return;
    showObjectOf(game->player, fight);
    if (UIManager* hub = game->UIManager) {
        hub->showGainExpText = fight;
        if (fight)
            show(hub->backButton, false);
        if (hub->characterHUD)
            showObjectOf(hub->characterHUD->healthBar, fight);
    }
}

void TembrelManager::strike() {
    Damag tap;
    tap.damageAmount = 1;
    if (enemy)
        tap.sendTo(*enemy);
    // The experience does not depend on the enemy: a click counts even when there is none.
    if (GameManager::instance)
        GameManager::instance->GrantXP(1);
}

Routine TembrelManager::autosave() {
    co_await seconds(firstSaveDelay);
    // Saves fall about 3, 5 and 7 seconds after the start. The manager is looked up again after
    // each wait, and once it is gone the routine ends and does not resume.
    while (GameManager::instance) {
        GameManager::instance->SaveState(1);
        co_await seconds(saveInterval);
    }
}

} // namespace korvanth
