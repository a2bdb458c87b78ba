/*
 * Shows one task as a row whose look follows a finished flag: green and pulsing while a reward
 * waits, white and still otherwise. The owner fills in the task data and sets the flag. A tap on a
 * finished row clears the flag, pays the coins, saves, and fires a signal through which the owner
 * can move on.
 */
#include "games/restaurant/task.h"

#include "core/save_manager.h"
#include "core/show.h"
#include "core/zoom_fade.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"
#include "ui/widgets/ui_button.h"

namespace korvanth {
namespace {

constexpr Color finishedBackground{0.34f, 0.85f, 0.3825f};

} // namespace

void Task::describe(Schema& schema) {
    AchievementRow::describe(schema);
    KORVANTH_SETTINGS(schema, contentText, progressText, progressDisplayStyle, bg, expandImg, expandDuration,
                      expandDelay, rewardCoinAmount);
    schema.property("finished", &Task::finished, &Task::setFinished);
}

void Task::start() {
    UIUpdate();
    onOwnButtonClick(*this, [this] { click(); });
}

void Task::setFinished(bool finished) {
    // The pulse restarts only when the flag flips, so a refresh that sets the same value again
    // leaves a running pulse undisturbed.
    if (std::exchange(finished_, finished) != finished)
        restartPulse();
    UIUpdate();
}

void Task::showProgress(const std::string& progress) {
    if (progressDisplayStyle == ProgressDisplayStyle::InsideContent) {
        showText(contentText, fmt::format("{} ({})", taskData.title, progress));
    } else {
        showText(contentText, taskData.title);
        showText(progressText, progress);
    }
}

void Task::click() {
    if (!finished_ || rewardCoinAmount <= 0)
        return;
    // Cleared before the coins are paid, so a further tap stops at the guard above and cannot be
    // paid twice.
    setFinished(false);
    GameManager::instance->increaseCoin(rewardCoinAmount);
    SaveManager::Instance->loadedSaveData.lastCompletedTaskIndex = taskData.index;
    SaveManager::Instance->SaveGame(1);
    // Fired after the index is stored, because the listener in TaskPage reads it to find the next
    // task.
    confirmFinished();
}

void Task::UIUpdate() {
    showFinished(finished_);
    if (bg)
        bg->color = finished_ ? finishedBackground : Color::white;
}

void Task::restartPulse() {
    if (!expandImg)
        return;
    // The resting colour is read once, before the first fade. A later read could catch the image
    // half faded and keep that as its colour.
    if (!pulseColor_)
        pulseColor_ = expandImg->color;
    pulsing_.stop();
    restPulseImage();
    if (finished_)
        pulsing_ = startRoutine(pulse());
}

Routine Task::pulse() {
    for (;;) {
        restPulseImage();
        expansion_ = Util::createZoomFadingEffectTweenForImage(*expandImg, VFX::FadeType::FadeOut, 1, 1, expandDuration,
                                                               [this] { restPulseImage(); });
        // One round lasts the fade plus the pause: with 2 and 0 seconds, a new fade starts every 2
        // seconds. The loop has no end of its own; restartPulse stops it.
        co_await seconds(expandDuration + expandDelay);
    }
}

void Task::restPulseImage() {
    // The tween goes first, or its next step would overwrite the scale and colour set here.
    // pulseColor_ must hold a value by now, which restartPulse sees to.
    expansion_.stop();
    expandImg->object().setLocalScale({1, 1, 1});
    expandImg->color = *pulseColor_;
    expandImg->setEnabled(false);
}

} // namespace korvanth
