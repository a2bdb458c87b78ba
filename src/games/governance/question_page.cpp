/*
 * Runs a quiz as a loop: start() fills the list and asks the first question, a click on a choice
 * lands in answer(), and that asks the next one. Which game is running decides both the bank and
 * the meaning of a result. In the governance game the result is parsed and applied to the realm's
 * stats; elsewhere it only tells right from wrong, and coins follow when the player confirms the
 * verdict.
 */
#include "games/governance/question_page.h"

#include "actors/level_access.h"
#include "core/editions.h"
#include "core/save_manager.h"
#include "core/show.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"
#include "games/governance/question_banks.h"
#include "games/governance/vexhallow_game_manager.h"
#include "progression/currency.h"
#include "ui/ui_manager.h"
#include "ui/widgets/ui_dialog.h"

namespace korvanth {
namespace {

constexpr int reward = 2;
constexpr int rewardTextSize = 20;
constexpr Color rewardTextColor{0.9976f, 1, 0};
constexpr Vec3 rewardTextMotion{0, 0.5f};
constexpr float rewardTextDuration = 1.5f;

// Both conditions count: a governance manager may exist while its `gameName` names another game.
bool isGoverning() {
    return VexhallowGameManager::instance && VexhallowGameManager::instance->gameName == GameNames::vexhallow;
}

// Turns the page's place on the screen into a point in the world, where floating text lives.
// Without a main camera it gives the origin.
Vec3 placeInWorld(const Object& page) {
    const Camera* camera = Camera::main();
    return camera ? withDepth(camera->screenToWorld(Pointer::screenCenter(page))) : Vec3();
}

void labelButton(const Button* button, std::string words) {
    if (button)
        showText(button->object().componentInChildren<Text>(), std::move(words));
}

} // namespace

void QuestionPage::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, playMode, challengeDescriptionText, choiceButtons, challenges, currentChallengeIdx);
}

void QuestionPage::start() {
    buildBank();
    ask(0);
}

void QuestionPage::buildBank() {
    std::vector<VexhallowChoiceChallenge> bank;
    if (isGoverning())
        bank = QuestionBanks::governance();
    else if (GameManager::instance && GameManager::instance->gameName == GameNames::crestavel)
        bank = QuestionBanks::trivia();
    // The bank goes behind the questions already set on the page, so those come first in a
    // sequence.
    challenges.insert(challenges.end(), bank.begin(), bank.end());
}

void QuestionPage::ask(int nextInSequence) {
    const int count = static_cast<int>(challenges.size());
    if (count == 0)
        return;
    // The remainder makes a sequence wrap: with 3 questions, the request for index 3 after the
    // last one shows index 0 again. The check for an empty list has to come first, since a
    // remainder by 0 is undefined.
    currentChallengeIdx = playMode == PlayMode::Random ? Random::range(0, count) : nextInSequence % count;
    challenges[currentChallengeIdx].show(challengeDescriptionText, choiceButtons, *this,
                                         [this](const std::string& result) { answer(result); });
}

void QuestionPage::answer(const std::string& result) {
    const bool isTrivia = GameManager::instance && GameManager::instance->gameName != GameNames::vexhallow;
    // Any '+' in a trivia result marks the right answer; the stat and the amount are not read
    // there.
    if (isGoverning())
        VexhallowGameManager::instance->applyChoice(ChoiceResult::parse(result));
    else if (isTrivia)
        showVerdict(result.find('+') != std::string::npos);
    if (isTrivia)
        object().setActive(false);
    // In a trivia game the page is already hidden here, so the next question is in place when the
    // page is shown again.
    ask(currentChallengeIdx + 1);
}

// Fills the shared result dialog for this answer. The coins are not paid here but in payReward(),
// once the player confirms.
void QuestionPage::showVerdict(bool isRight) {
    Object* panel = levelInterface() ? levelInterface()->questionResultDialog.get() : nullptr;
    UIDialog* dialog = panel ? panel->component<UIDialog>() : nullptr;
    if (!dialog)
        return;
    panel->setActive(true);
    showText(dialog->titleText, isRight ? "回答正确" : "回答错误");
    labelButton(dialog->confirmButton, isRight ? "领取" : "好吧");
    // The dialog is reused, so without this a payment left from an earlier right answer would run
    // again, even after a wrong one.
    dialog->confirmed.clearListeners();
    if (isRight)
        dialog->confirmed.add(*this, [this] { payReward(); });
    if (dialog->enableAds) {
        labelButton(dialog->adsButton, "5倍领取");
        showObjectOf(dialog->adsButton, isRight);
    }
}

void QuestionPage::payReward() {
    Currency::increaseCurrency(reward, true);
    // The level restarts next, and reads the coins from the file.
    if (SaveManager* keeper = SaveManager::Instance)
        keeper->SaveGame(keeper->loadedSaveData);
    // The text rises from where this page sits, although answer() has already hidden it.
    FloatingText* text = GameManager::instance->ShowText(fmt::format("+{}", reward), rewardTextSize, rewardTextColor,
                                                         placeInWorld(object()), rewardTextMotion, rewardTextDuration);
    if (text && text->image)
        text->image->setEnabled(true);
}

} // namespace korvanth
