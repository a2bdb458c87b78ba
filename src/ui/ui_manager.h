// The interface hub of a level: it knows the panels that other parts of the game switch on and off, carries the
// on-screen keys, and shows the level's title, its menus and its end screens.
//
// Its sources, by concern: ui_manager.cpp (settings, title, menus) and ui_manager_end_screens.cpp.
#pragma once

#include "actors/floating_text.h"
#include "gameflow/level_manager.h"
#include "ui/screen_blink.h"

namespace korvanth {

class CharacterHUD;
class CharacterMenu;
class DeathMenu;
class Dialogue;
class Joystick;

class UIManager : public Component, public ScreenBlink {
public:
    using LevelEndResult = main::LevelManager::LevelEndResult;

    // The scene's interface. Any of these may be empty.

    Ref<CharacterMenu> characterMenu;
    Ref<CharacterHUD> characterHUD;
    Ref<FloatingTextManager> floatingTextManager;
    Ref<Dialogue> dialogue;
    Ref<Dialogue> guideDialogue;
    Ref<Object> levelTitle;
    Ref<Object> chooseSkillPanel;
    Ref<Object> pauseMenu;
    Ref<Object> levelNotFinishBackToMainMenuConfirmDialog;
    Ref<Object> adsNotWorkingConfirmDialog, adsLoadingDialog;
    Ref<Object> backButton, interactButton;
    Ref<Object> spellcardButton, skillAoeHint;
    Ref<Joystick> spellcardJoyStick;
    float skillAoeHintOffsetScale = 1;
    RoutineHandle aoeHintRoutine;
    /// A template.
    Ref<Object> healIcon;
    /// For debugging: the player's skills, and the numbers of the current weapon.
    Ref<Text> currentSkills, stat;

    // The casual modes' controls

    Ref<Object> startButton, battleButton, revertButton, matchingArea;
    Ref<Object> applyQuestionDialog, questionResultDialog;

    // The end screens. Each panel may carry an `Animator`, a `UIDialog` and a `DeathMenu`.

    Ref<Object> deathMenuAnim, levelFinishedAnim, continuedAnim, levelFinishedMenu;
    Ref<Text> surviveTime, levelFinishedSurviveTime, levelFinishedKillCount, currentLevelText;
    /// Seconds of real time.
    float deathMenuShowDelayAfterPlayerDeath = 0;

    // Floating texts: speeds in units a second, durations in seconds

    std::string levelUpText = "LEVEL UP!";
    int levelUpTextFontSize = 30;
    bool showGainExpText = false;
    std::string gainExpTextPrefix = "EXP +";
    int gainExpTextFontSize = 30;
    float gainExpTextSpeed = 0.8f;
    float gainExpTextDuration = 0.8f;
    float gainExpTextStartPositionJitterX = 0;
    float gainExpTextStartPositionJitterY = 0;
    float gainExpTextStartPositionOffsetY = 0;
    std::optional<std::string> damageNumberPrefix;
    int damageNumberFontSize = 10;
    float damageNumberSpeed = 0.3f;
    float damageNumberDuration = 0.3f;
    float damageNumberStartPositionJitterX = 0.2f;
    float damageNumberStartPositionJitterY = 0.2f;
    float damageNumberStartPositionOffsetX = 0;
    float damageNumberStartPositionOffsetY = 0;
    FloatingText::SizeAnimationType damageNumberSizeAnimationType =
        FloatingText::SizeAnimationType::linearUniformIncreaseSize;

    // The on-screen keys, which the scene's buttons set

    bool pressedChangeWeaponKey = false;
    bool pressedAttackKey = false;
    bool pressedDodgeKey = false;
    bool pressedSpellCardKey = false;
    bool pressedRageKey = false;
    bool pressedInteractKey = false;
    void setPressedInteractKey(bool pressed) { pressedInteractKey = pressed; }
    bool pressedLowSpeedKey() const { return pressedLowSpeedKey_; }
    /// The player's low-speed mode follows it.
    void setPressedLowSpeedKey(bool pressed);
    /// Holds the dodge key for one frame. Each further frame under a finger would pay for another dodge.
    void tapDodgeKey();
    /// Lets go of the low-speed key and the joystick, as a screen that covers them must.
    void releaseControls();

    bool isMenuShowing = false;

    void describe(Schema& schema) override;
    void start() override;

    /// Refreshes the status menu and the HUD.
    virtual void UIUpdate();
    /// Null in a scene without floating texts.
    FloatingText* ShowText(const std::string& msg, int fontSize, Color color, Vec3 position, Vec3 motion,
                           float duration, Object* parent = nullptr, bool ignoreTimeScale = false);

    /// The status menu, which holds one pause while it is open.
    void toggleMenu();
    void OpenMenu();
    void CloseMenu();
    /// The caller pauses the game.
    virtual void showPauseMenu();
    void QuitGame();

    virtual void ShowDeathAnimation();
    /// Shows a panel as the result of the run, and brings the save's records up to date.
    void ShowDeathAnimation(Object* panel, LevelEndResult result);
    /// The same after `showDelay` seconds of real time.
    void ShowDeathAnimation(Object* panel, float showDelay, LevelEndResult result);
    virtual void HideDeathAnimation();
    void ShowLevelFinishedAnimation();
    void HideLevelFinishedAnimation();
    void ShowContinuedAnimation();

protected:
    /// The status menu has opened or closed.
    virtual void onMenuToggled();
    virtual void fillLevelFinishedMenu();
    /// Activates an end screen and lets its animator bring it in.
    static void showPanel(Object* panel);
    static void showClock(Text* text);

private:
    Routine showLevelTitle();
    void startOpeningDialogue();
    void updateDebugTexts();
    void revealResultPanel(Object& panel);

    bool pressedLowSpeedKey_ = false;
};

} // namespace korvanth
