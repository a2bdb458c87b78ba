// The screens at the end of a run, and the records in the save that showing them brings up to date.
#include "ui/ui_manager.h"

#include "core/editions.h"
#include "core/save_manager.h"
#include "core/show.h"
#include "engine/render/animator.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"
#include "gameflow/seams.h"
#include "ui/character_hud.h"
#include "ui/death_menu.h"
#include "ui/timer_ui.h"
#include "ui/widgets/ui_dialog.h"

namespace korvanth {
namespace {

using main::LevelManager;

// Seconds of real time that a panel without a `UIDialog` waits for its late elements.
constexpr float lateDelayWithoutDialog = 0.3f;

/// The dialog's late elements if it has any, else the menu's buttons.
void showLateElements(Object& panel, bool shown) {
    const UIDialog* dialog = panel.component<UIDialog>();
    // A dialog with an empty list counts as none, so the buttons of a `DeathMenu` on the same
    // panel are used. A panel with neither is left alone.
    if (dialog && !dialog->elementsShowAfterBodyVisible.empty()) {
        for (Object* element : dialog->elementsShowAfterBodyVisible)
            show(element, shown);
    } else if (DeathMenu* menu = panel.component<DeathMenu>()) {
        menu->showButtons(shown);
    }
}

// Takes back a "Show" that the animator may not have acted on yet, so that it cannot compete with
// "Hide". A null panel skips the triggers.
void hidePanel(Object* panel) {
    if (Animator* animator = panel ? panel->component<Animator>() : nullptr) {
        animator->resetTrigger("Show");
        animator->setTrigger("Hide");
    }
    show(panel, false);
}

// The two facts depend on separate singletons. Where one is absent, its text keeps what it held.
void showRunFacts(const DeathMenu& menu) {
    if (LevelManager::Instance)
        showText(menu.difficultyText, LevelManager::Instance->getDifficultyReadableText());
    if (TimerUI::Instance)
        showText(menu.surviveTimeText, TimerUI::Instance->shownTime());
}

// The old record is shown before it is overwritten: 120 kills against a best of 90 show as 120 and
// 90, and then 120 is saved. An equal count writes nothing. Without a menu the record is still
// kept.
void recordKillCount(const DeathMenu* menu, SaveManager& keeper) {
    Save& save = keeper.loadedSaveData;
    const int kills = GameManager::instance->killCount();
    if (menu) {
        showNumber(menu->killCountText, kills);
        showNumber(menu->highestKillCountText, save.highestKillCount);
    }
    if (kills > save.highestKillCount) {
        save.highestKillCount = kills;
        keeper.SaveGame(save);
    }
}

// Lower is better here. With a record of 95 seconds and a new time of 80, the menu shows the old
// 95 and the record becomes 80; an equal time changes nothing. Saving is left to `recordWin`.
void improveRecord(const DeathMenu* menu, LevelPlayStat& record, int time) {
    if (menu)
        showText(menu->historyMinSurviveTimeText, TimerUI::convertSecondsToMMSS(record.min_survive_time));
    if (time >= record.min_survive_time)
        return;
    record.min_survive_time = time;
    // The hint is looked up on the object of the menu's time text. Without a menu, that text or
    // the hint, the record improves unannounced.
    Text* timeText = menu ? menu->surviveTimeText.get() : nullptr;
    if (const NewRecordHint* hint = timeText ? timeText->object().component<NewRecordHint>() : nullptr) {
        Log::info("New Record Hint: {0}", hint->object());
        show(hint->newRecordObject, true);
    }
}

// Dereferences `GameManager::instance`, so the caller must have checked it. The save is written
// after every win, improved or not.
void recordWin(const DeathMenu* menu, SaveManager& keeper) {
    Save& save = keeper.loadedSaveData;
    const GameManager& game = *GameManager::instance;
    const int time = TimerUI::Instance ? TimerUI::Instance->timerValue : 0;
    std::optional<std::string> mode;
    if (LevelManager::Instance)
        mode = LevelManager::Instance->gameMode();

    // Records are kept per level and mode. A first win finds none, so its time fills both time
    // fields of a new entry, and neither an old record nor a hint is shown.
    LevelPlayStat* record = save.findLevelStat(game.currentLevel(), mode);
    Log::info("foundLevelStat: {0}", record != nullptr);
    if (record)
        improveRecord(menu, *record, time);
    else
        save.levelPlayStats.push_back({game.currentLevel(), game.currentDifficultyRatio(), mode, time, time});
    Log::info("loadedSaveData.levelStats.Count: {0}", save.levelPlayStats.size());
    keeper.SaveGame(save);
}

} // namespace

void UIManager::showPanel(Object* panel) {
    show(panel, true);
    setAnimationTrigger(panel, "Show");
}

void UIManager::showClock(Text* text) {
    if (TimerUI::Instance)
        showText(text, TimerUI::Instance->shownTime());
}

void UIManager::ShowDeathAnimation() {
    ShowDeathAnimation(deathMenuAnim, LevelEndResult::Lose);
}

// Nothing is shown or recorded until the delay is over, because the texts and the records belong
// to the overload called then. Real time keeps a stopped game clock from holding the screen back.
void UIManager::ShowDeathAnimation(Object* panel, float showDelay, LevelEndResult result) {
    Tweens::delayedCall(*this, showDelay, [this, panel = Ref(panel), result] {
        ShowDeathAnimation(panel, result);
    }).inRealTime();
}

// A null panel skips only the display: the kill count, and for a win the level's record, are still
// brought up to date. Without a game manager or a save manager the panel appears, but the kill
// texts stay unfilled and nothing is recorded.
void UIManager::ShowDeathAnimation(Object* panel, LevelEndResult result) {
    if (panel)
        revealResultPanel(*panel);
    const DeathMenu* menu = panel ? panel->component<DeathMenu>() : nullptr;
    if (menu)
        showRunFacts(*menu);
    showClock(surviveTime);
    if (!GameManager::instance || !SaveManager::Instance)
        return;
    recordKillCount(menu, *SaveManager::Instance);
    if (result == LevelEndResult::Win)
        recordWin(menu, *SaveManager::Instance);
}

void UIManager::revealResultPanel(Object& panel) {
    // These two are played by tapping anywhere, and a last hasty tap must not land on a button.
    const bool holdsBack = isEdition(Editions::tembrel) || isEdition(Editions::dunmarrow);
    // Hidden before the panel is activated, so that the buttons are not there to be tapped even
    // for a moment.
    if (holdsBack)
        showLateElements(panel, false);
    panel.setActive(true);

    Animator* animator = panel.component<Animator>();
    // A disabled animator counts as none, since it would not play the entrance.
    const bool animated = animator && animator->enabled();
    if (animated)
        animator->setTrigger("Show");
    // An animated panel in the other editions needs no more than its trigger. Otherwise the late
    // elements wait for the dialog's body: a zoom of 0.4 seconds and a delay of 0.2 bring them in
    // after 0.6.
    if (holdsBack || !animated) {
        const UIDialog* dialog = panel.component<UIDialog>();
        const float delay =
            dialog ? dialog->zoomDuration + dialog->elementsShowAfterBodyVisibleDelay : lateDelayWithoutDialog;
        Tweens::delayedCall(panel, delay, [&panel] { showLateElements(panel, true); }).inRealTime();
    }
}

void UIManager::HideDeathAnimation() {
    hidePanel(deathMenuAnim);
}

// Needs a `GameManager`, unlike `ShowDeathAnimation`. The HUD hidden at the end comes back in
// `HideLevelFinishedAnimation`.
void UIManager::ShowLevelFinishedAnimation() {
    GameManager& game = *GameManager::instance;
    game.showTouchPad(false);
    showPanel(levelFinishedAnim);
    showClock(levelFinishedSurviveTime);
    showNumber(levelFinishedKillCount, game.killCount());
    fillLevelFinishedMenu();
    showObjectOf(characterHUD, false);
}

void UIManager::fillLevelFinishedMenu() {
    const DeathMenu* menu = levelFinishedMenu ? levelFinishedMenu->component<DeathMenu>() : nullptr;
    if (!menu)
        return;
    const GameManager& game = *GameManager::instance;
    showRunFacts(*menu);
    showNumber(menu->currentLevelText, game.currentLevel());
    // The gain of this run alone: starting with 150 pesos and ending with 180 shows 30.
    showNumber(menu->coinChangeText, game.pesos() - game.startPesos);
    // Called last, so that whatever hooks in here finds the texts already filled. It is not
    // reached when the menu object has no `DeathMenu`.
    Seams::get().levelFinishedScreenFilled(*levelFinishedMenu);
}

void UIManager::HideLevelFinishedAnimation() {
    showObjectOf(characterHUD, true);
    hidePanel(levelFinishedAnim);
}

void UIManager::ShowContinuedAnimation() {
    showPanel(continuedAnim);
}

} // namespace korvanth
