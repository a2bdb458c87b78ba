/*
 * Forwards requests from actors to the game manager, the interface above it and the audio manager,
 * and keeps no pointer between calls. Getters such as levelPlayer hand out null where a link of
 * the chain is absent, and functions such as playSound or countKill then return without effect.
 * The interface is reached through levelInterface and the dialogue box through levelDialogue on
 * top of it, so one absent link silences the functions built on it.
 */
#include "actors/level_access.h"

#include "core/audio_manager.h"
#include "core/util.h"
#include "engine/render/animator.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/object.h"
#include "gameflow/game_manager.h"
#include "gameflow/level_manager.h"
#include "ui/dialogue.h"
#include "ui/ui_manager.h"

namespace korvanth {

UIManager* levelInterface() {
    return GameManager::instance ? GameManager::instance->UIManager.get() : nullptr;
}

Player* levelPlayer() {
    return GameManager::instance ? GameManager::instance->player.get() : nullptr;
}

void refreshInterface() {
    if (GameManager::instance)
        GameManager::instance->OnUIChange();
}

bool isPlayerBody(const Component& collider) {
    // Only the object's name is compared, so any component of the player's object passes, and a
    // renamed object would no longer count as the player.
    return collider.object().name() == ObjectNames::player;
}

void shakeCamera(Component& cause, std::string_view sourceName) {
    cause.startRoutine(Util::cameraShake(std::string(sourceName)));
}

void fadeVolume(Volume* volume, bool show) {
    // A null volume and one whose object has no animator both end here without effect.
    if (auto* animator = volume ? volume->object().component<Animator>() : nullptr)
        animator->setFlag("Show", show);
}

void playSound(std::string_view name, bool loop) {
    if (!name.empty() && AudioManager::Instance)
        AudioManager::Instance->PlayEffect(name, loop);
}

void playSoundAt(std::string_view name, Vec3 position) {
    if (!name.empty() && AudioManager::Instance)
        AudioManager::Instance->PlayEffectAtPosition(name, position);
}

int levelNumber() {
    return GameManager::instance ? GameManager::instance->currentLevel() : 1;
}

float levelDifficultyRatio() {
    return main::LevelManager::currentDifficultyRatio();
}

void finishLevel() {
    if (GameManager::instance)
        GameManager::instance->LevelFinished();
}

void countKill(std::optional<int> experience, bool elite) {
    GameManager* game = GameManager::instance;
    if (!game)
        return;
    // An empty value skips the grant, whereas 0 still reaches GrantXP; the kill is counted either
    // way.
    if (experience)
        game->GrantXP(*experience);
    game->setKillCount(game->killCount() + 1);
    // An elite raises both counts: 7 kills with 1 elite become 8 with 2.
    if (elite)
        game->setEliteEnemyKillCount(game->eliteEnemyKillCount() + 1);
}

void grantExperience(int experience) {
    if (GameManager::instance)
        GameManager::instance->GrantXP(experience);
}

void showLevelText(const std::string& words, int fontSize, Color color, Vec3 position, Vec3 motion, float duration) {
    if (GameManager::instance)
        GameManager::instance->ShowText(words, fontSize, color, position, motion, duration);
}

void setGameTimeScale(float scale) {
    GameManager::setTimeScale(scale);
}

VirtualCamera* levelBossCamera() {
    return GameManager::instance ? GameManager::instance->bossCamera.get() : nullptr;
}

VirtualCamera* levelBossDeathCamera() {
    return GameManager::instance ? GameManager::instance->bossDeathCamera.get() : nullptr;
}

Vec3 levelMapCenter() {
    const GameManager& game = *GameManager::instance;
    return (game.mapBorderTopLeftPointPosition + game.mapBorderBottomRightPointPosition) / 2;
}

void blinkScreen(int blinks) {
    if (UIManager* hub = levelInterface())
        hub->startRoutine(hub->screenBlink(blinks, 0, false));
}

namespace {

Dialogue* levelDialogue() {
    const UIManager* hub = levelInterface();
    return hub ? hub->dialogue.get() : nullptr;
}

} // namespace

bool hasLevelDialogue() {
    return levelDialogue() != nullptr;
}

void startLevelDialogue(const std::string& key) {
    if (Dialogue* dialogue = levelDialogue())
        dialogue->startDialogue(key);
}

bool isLevelDialogueOpen() {
    const Dialogue* dialogue = levelDialogue();
    // A missing box reads as closed, so code that waits for the dialogue to end is not held up.
    return dialogue && dialogue->isOpen();
}

} // namespace korvanth
