/*
 * Ties a level's interface together: it runs the opening title and dialogue, opens and closes the
 * menus, refreshes the HUD and holds the state of the on-screen keys. start either launches the
 * title routine, which leads on to the dialogue, or begins the dialogue directly. The title and
 * the character menu pause through the GameManager, and each gives back the pause it took. The
 * keys are flags on the hub that other code reads, for weapons through weaponKeysOnScreen.
 */
#include "ui/ui_manager.h"

#include "actors/level_access.h"
#include "actors/player.h"
#include "core/names.h"
#include "core/show.h"
#include "core/skill_texts.h"
#include "engine/render/animator.h"
#include "engine/scene/schema.h"
#include "engine/system/application.h"
#include "engine/widgets/joystick.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"
#include "ui/character_hud.h"
#include "ui/character_menu.h"
#include "ui/dialogue.h"
#include "weapons/weapon.h"
#include "weapons/weapon_keys.h"

namespace korvanth {
namespace {

// The title's hold and fade run in real time because the game is paused meanwhile; the linger that
// follows is in game time.
constexpr float titleHoldSeconds = 2;
constexpr float titleFadeSeconds = 2;
constexpr float titleLingerSeconds = 3;

Player* currentPlayer() {
    return GameManager::instance ? GameManager::instance->player.get() : nullptr;
}

void showTouchPad(bool shown) {
    if (GameManager::instance)
        GameManager::instance->showTouchPad(shown);
}

/// Pressed and let go at the same point of two frames, the key is seen by exactly one round of updates.
Routine holdForOneFrame(Ref<UIManager> hub, bool UIManager::*key) {
    co_await nextFrame();
    (*hub).*key = true;
    co_await nextFrame();
    (*hub).*key = false;
}

/// Of two menus on one canvas, the one that opens last must not lie hidden beneath the other.
void layOver(Object* opened, const Object* other) {
    // Sibling order settles which one covers the other only under a common parent.
    if (!opened || !other || !opened->parent() || opened->parent() != other->parent())
        return;
    const auto& siblings = opened->parent()->children();
    // The inner search finds the opened menu and the outer one looks for the other only from there
    // on, so a hit means that the other lies on top. With children A, menu, B, pause, opening the
    // menu moves it to index 3, the place that pause held.
    const auto covering = std::find(std::find(siblings.begin(), siblings.end(), opened), siblings.end(), other);
    if (covering != siblings.end())
        opened->setSiblingIndex(static_cast<std::size_t>(covering - siblings.begin()));
}

} // namespace

void UIManager::describe(Schema& schema) {
    Component::describe(schema);
    describeBlink(schema);
    KORVANTH_SETTINGS(schema, characterMenu, characterHUD, floatingTextManager, dialogue, guideDialogue, levelTitle,
                      chooseSkillPanel, pauseMenu, levelNotFinishBackToMainMenuConfirmDialog,
                      adsNotWorkingConfirmDialog, adsLoadingDialog, backButton, interactButton, spellcardButton,
                      skillAoeHint, spellcardJoyStick, skillAoeHintOffsetScale, healIcon, currentSkills, stat);
    KORVANTH_SETTINGS(schema, startButton, battleButton, revertButton, matchingArea, applyQuestionDialog,
                      questionResultDialog);
    KORVANTH_SETTINGS(schema, deathMenuAnim, levelFinishedAnim, continuedAnim, levelFinishedMenu, surviveTime,
                      levelFinishedSurviveTime, levelFinishedKillCount, currentLevelText,
                      deathMenuShowDelayAfterPlayerDeath);
    KORVANTH_SETTINGS(schema, levelUpText, levelUpTextFontSize, showGainExpText, gainExpTextPrefix, gainExpTextFontSize,
                      gainExpTextSpeed, gainExpTextDuration, gainExpTextStartPositionJitterX,
                      gainExpTextStartPositionJitterY, gainExpTextStartPositionOffsetY);
    KORVANTH_SETTINGS(schema, damageNumberPrefix, damageNumberFontSize, damageNumberSpeed, damageNumberDuration,
                      damageNumberStartPositionJitterX, damageNumberStartPositionJitterY,
                      damageNumberStartPositionOffsetX, damageNumberStartPositionOffsetY,
                      damageNumberSizeAnimationType);
    KORVANTH_SETTINGS(schema, pressedChangeWeaponKey, pressedAttackKey, pressedDodgeKey, pressedSpellCardKey,
                      pressedRageKey, pressedInteractKey, isMenuShowing);
    // Bound through its setter rather than as a plain field, so that a write by name reaches the
    // player too.
    schema.property("pressedLowSpeedKey", &UIManager::pressedLowSpeedKey, &UIManager::setPressedLowSpeedKey);
    KORVANTH_OPERATIONS(schema, &UIManager::setPressedInteractKey, &UIManager::tapDodgeKey, &UIManager::UIUpdate,
                        &UIManager::toggleMenu, &UIManager::OpenMenu, &UIManager::CloseMenu, &UIManager::showPauseMenu,
                        &UIManager::QuitGame, &UIManager::HideDeathAnimation, &UIManager::ShowLevelFinishedAnimation,
                        &UIManager::HideLevelFinishedAnimation, &UIManager::ShowContinuedAnimation);
    // The lambda gives the operation a form that takes nothing but the hub.
    schema.operation("ShowDeathAnimation", [](UIManager& self) { self.ShowDeathAnimation(); });
}

void UIManager::start() {
    if (levelTitle)
        startRoutine(showLevelTitle());
    else
        startOpeningDialogue();
    for (Object* panel : {deathMenuAnim, levelFinishedAnim, continuedAnim})
        show(panel, false);
    UIUpdate();
}

Routine UIManager::showLevelTitle() {
    // Kept across the waits, so that the pause and the resume go to the same manager.
    const Ref<GameManager> game = GameManager::instance;
    // In a debug game, or without a manager, the title is just hidden and this routine starts no
    // dialogue.
    if (game && !game->isDebug) {
        showTouchPad(false);
        show(levelTitle, true);
        // A pause like any other, so that a menu or guide that opens meanwhile nests with it.
        game->PauseGame();
        // A wait in game time would not end while the pause above lasts.
        co_await realSeconds(titleHoldSeconds);
        if (Animator* animator = levelTitle ? levelTitle->component<Animator>() : nullptr)
            animator->setFlag("visible", false);
        co_await realSeconds(titleFadeSeconds);
        // The title's pause is given back before the dialogue can take one of its own.
        game->ResumeGame();
        startOpeningDialogue();
        showTouchPad(true);
        // Game time again, so a dialogue or menu that pauses the game also stretches this wait.
        co_await seconds(titleLingerSeconds);
    }
    show(levelTitle, false);
}

void UIManager::startOpeningDialogue() {
    if (!dialogue)
        return;
    showTouchPad(false);
    dialogue->startDialogue();
}

// Keeps the flag and passes it on; without a player, just the flag changes.
void UIManager::setPressedLowSpeedKey(bool pressed) {
    pressedLowSpeedKey_ = pressed;
    if (Player* player = currentPlayer())
        player->setIsLowSpeed(pressed);
}

// Returns at once: the flag rises on the next frame and falls on the one after.
void UIManager::tapDodgeKey() {
    startRoutine(holdForOneFrame(this, &UIManager::pressedDodgeKey));
}

// Lets go of low speed and the joystick, so that neither stays held behind the pause menu.
void UIManager::releaseControls() {
    setPressedLowSpeedKey(false);
    if (Player* player = currentPlayer(); player && player->joyStick)
        player->joyStick->release();
}

void UIManager::UIUpdate() {
    if (characterMenu)
        characterMenu->UpdateMenu();
    if (characterHUD)
        characterHUD->UpdateHUD();
    updateDebugTexts();
}

void UIManager::updateDebugTexts() {
    Player* player = currentPlayer();
    if (player && currentSkills) {
        currentSkills->text.clear();
        for (const auto& skill : player->skills)
            currentSkills->text += toText(skill);
    }
    if (player && stat) {
        stat->text = fmt::format("ATK SPEED: {0} \n", toText(player->attackSpeed()));
        // The manager needs no test of its own here, since currentPlayer finds a player only
        // through it.
        if (Weapon* weapon = GameManager::instance->weapon)
            stat->text += fmt::format("ATK:{0}", weapon->damagePoint());
    }
}

// Gives null without a floatingTextManager, which a caller that goes on to use the text must
// expect.
FloatingText* UIManager::ShowText(const std::string& msg, int fontSize, Color color, Vec3 position, Vec3 motion,
                                  float duration, Object* parent, bool ignoreTimeScale) {
    if (!floatingTextManager)
        return nullptr;
    return floatingTextManager->Show(msg, fontSize, color, position, motion, duration, parent, ignoreTimeScale);
}

void UIManager::toggleMenu() {
    isMenuShowing ? CloseMenu() : OpenMenu();
}

void UIManager::OpenMenu() {
    Object* menu = Object::find(ObjectNames::menu);
    // Tested before anything changes. A second opening would take another pause, while CloseMenu
    // gives back just one.
    if (isMenuShowing || !menu || !GameManager::instance)
        return;
    layOver(menu, pauseMenu);
    setAnimationTrigger(menu, "Menu_Show");
    isMenuShowing = true;
    GameManager::instance->PauseGame();
    if (CharacterMenu* status = menu->component<CharacterMenu>())
        status->UpdateMenu();
    onMenuToggled();
}

void UIManager::CloseMenu() {
    // Reads and clears the flag in one step, so closing twice resumes the game once.
    if (!std::exchange(isMenuShowing, false))
        return;
    setAnimationTrigger(Object::find(ObjectNames::menu), "Menu_Hide");
    GameManager::instance->ResumeGame();
    onMenuToggled();
}

// Reads isMenuShowing, so both callers must change the flag before they call this. In the map
// editor the pad stays hidden even with the menu closed.
void UIManager::onMenuToggled() {
    showTouchPad(!isMenuShowing && !GameManager::instance->isMapEditor());
}

// Makes no PauseGame call itself and leaves isMenuShowing alone, which stands for the character
// menu.
void UIManager::showPauseMenu() {
    showTouchPad(false);
    layOver(pauseMenu, Object::find(ObjectNames::menu));
    show(pauseMenu, true);
    releaseControls();
}

void UIManager::QuitGame() {
    Application::quit();
}

// The keys are filled in by position, so their order here must match that of the fields in
// WeaponKeys.
WeaponKeys weaponKeysOnScreen() {
    const UIManager* hub = levelInterface();
    return hub ? WeaponKeys{hub->pressedAttackKey, hub->pressedSpellCardKey, hub->pressedRageKey} : WeaponKeys{};
}

// Clears the flag on the hub itself, so weaponKeysOnScreen reports the key as up until it is set
// again.
void releaseSpellCardKey() {
    if (UIManager* hub = levelInterface())
        hub->pressedSpellCardKey = false;
}

} // namespace korvanth
