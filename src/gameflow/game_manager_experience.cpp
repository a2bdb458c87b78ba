// Experience, level-ups and the queue for the skill panel.
#include "actors/floating_text.h"
#include "actors/player.h"
#include "enemies/enemy_spawner.h"
#include "engine/math/counting.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "gameflow/game_manager.h"
#include "progression/choose_skill_panel.h"
#include "ui/ui_manager.h"

namespace korvanth {
namespace {

constexpr Color levelUpFill{1, 0.8333f, 0};
constexpr Color levelUpOutline{0.38f, 0.38f, 0.38f};
constexpr Vec3 levelUpMotion{0, 0.5f};
constexpr float levelUpDuration = 2;

} // namespace

void GameManager::GrantXP(int xp) {
    // The level is read before and after the addition, so one grant can cross several levels.
    // Going from 3 to 5 gives 2, and a single routine then announces twice and offers two choices
    // one after the other.
    const int levelBefore = GetCurrentLevel();
    experience = addClamped(experience, xp);
    OnUIChange();
    showGainedExperience(xp);
    if (const int gained = GetCurrentLevel() - levelBefore; gained > 0)
        startRoutine(OnLevelUp(gained));
}

Routine GameManager::OnLevelUp(int levels) {
    for (int i = 0; i < levels; ++i) {
        announceLevelUp();
        if (!isSkippingWaves())
            co_await seconds(showChooseSkillPanelDelay);
        // Tested after the delay, since the panel may have gone with its UI in the meantime.
        if (showChooseSkillPanelWhenLevelUp && skillPanel()) {
            // Takes the turn that openSkillPanel uses up. Each wait must be followed by one
            // opening, or all later turns would wait for ever.
            co_await waitForSkillPanel();
            PauseGame();
            openSkillPanel(false);
        }
    }
    if (UIManager)
        UIManager->releaseControls();
}

Routine GameManager::showChooseSkillPanel(bool hideTitleBar) {
    co_await seconds(showChooseSkillPanelDelayBeforePause);
    // Leaves before a turn is taken, because a turn without an opening would block the queue.
    if (!skillPanel())
        co_return;
    co_await waitForSkillPanel();
    PauseGame();
    // Counts real time because the game is already paused here, and a wait in game time would not
    // end.
    co_await realSeconds(showChooseSkillPanelDelay);
    openSkillPanel(hideTitleBar);
}

void GameManager::showGainedExperience(int xp) {
    if (!UIManager || !UIManager->showGainExpText || !player)
        return;
    const korvanth::UIManager& hub = *UIManager;
    const float x = Random::range(-hub.gainExpTextStartPositionJitterX, hub.gainExpTextStartPositionJitterX);
    const float y = Random::range(-hub.gainExpTextStartPositionJitterY, hub.gainExpTextStartPositionJitterY);
    const Vec3 place = player->object().position() + Vec3{x, y + hub.gainExpTextStartPositionOffsetY};
    ShowText(hub.gainExpTextPrefix + std::to_string(xp), hub.gainExpTextFontSize, Color::white, place,
             {0, hub.gainExpTextSpeed}, hub.gainExpTextDuration);
}

void GameManager::announceLevelUp() {
    if (!player)
        return;
    if (UIManager)
        if (FloatingText* text = ShowText(UIManager->levelUpText, UIManager->levelUpTextFontSize, levelUpFill,
                                          player->object().position(), levelUpMotion, levelUpDuration))
            text->setOutlineColor(levelUpOutline);
    // Runs without a UI manager too; only the floating text depends on it.
    player->OnLevelUp();
    OnUIChange();
}

bool GameManager::isSkippingWaves() const {
    return main::EnemySpawner::Instance && main::EnemySpawner::Instance->skipCount != 0;
}

Object* GameManager::skillPanel() const {
    return UIManager ? UIManager->chooseSkillPanel.get() : nullptr;
}

// The panel resumes once for each time that it is opened, so opening it while it shows would lose a choice and leave
// a pause behind.
Routine GameManager::waitForSkillPanel() {
    // The first caller gets turn 0 and passes once the panel is hidden. A second gets turn 1 and
    // waits until openSkillPanel has raised the opened count to 1 and that panel has closed again.
    const int turn = skillChoicesAsked_++;
    while (turn != skillChoicesOpened_ || skillPanel()->active())
        co_await nextFrame();
}

void GameManager::openSkillPanel(bool hideTitleBar) {
    ++skillChoicesOpened_;
    showTouchPad(false);
    // Set on every opening, since the last one may have left the title bar hidden.
    if (const auto* panel = skillPanel()->component<ChooseSkillPanel>(); panel && panel->titleBar)
        panel->titleBar->setActive(!hideTitleBar);
    skillPanel()->setActive(true);
}

} // namespace korvanth
