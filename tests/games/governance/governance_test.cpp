/*
 * Plays two quiz-like games through their buttons and checks what the answers do to stats, coins,
 * revives and pauses. A test enters an edition and scene, which starts a world and sets the
 * managers' static instances, and then often adds a question page or sets the realm's values by
 * hand. Results are read from the texts and dialogs the player would see, so most checks cover the
 * manager and its display together.
 */
#include "actors/player.h"
#include "app/components.h"
#include "core/save_manager.h"
#include "engine/time/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"
#include "games/governance/question_page.h"
#include "games/governance/vexhallow_game_manager.h"
#include "games/governance/vexhallow_ui_manager.h"
#include "support/world_test.h"
#include "ui/dialogue.h"
#include "ui/widgets/ui_dialog.h"
#include "weapons/weapon.h"

namespace korvanth {
namespace {

TEST(ChoiceResultTest, OnlyOneSignGivesAnAmount) {
    // A second sign or a word after the sign leaves the amount at 0, yet the stat before the sign
    // is still returned: "food+-3" gives food and 0, not -3.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"people+5", "people", 5}, {"military-15", "military", -15}, {"", "", 0},
        {"food", "food", 0},       {"food+-3", "food", 0},           {"food+lots", "food", 0},
    };
    for (const auto& [text, stat, amount] : cases) {
        const ChoiceResult result = ChoiceResult::parse(text);
        EXPECT_EQ(result.stat, stat) << text;
        EXPECT_EQ(result.amount, amount) << text;
    }
}

class GovernanceTest : public WorldTest {
protected:
    GovernanceTest() { registerAllComponents(registry); }

    void enter(const std::string& edition, std::string_view scene) {
        begin(edition);
        Scenes::open(scene);
        GameManager::instance->networkingEnabled = false;
        runFrames(2);
    }

    // The page is ready for use on return, because the frames run here let it fill its texts and
    // buttons.
    static QuestionPage& addPage() {
        auto& page = build<QuestionPage>(R"(
from: quiz/question
QuestionPage: {challengeDescriptionText: Question, choiceButtons: [Choice1, Choice2, Choice3]})");
        runFrames();
        return page;
    }

    static VexhallowGameManager& realm() { return *VexhallowGameManager::instance; }
};

TEST_F(GovernanceTest, APageOfNeitherGameShowsNothing) {
    // No edition is named, so the page finds no game to take questions from; a click must then do
    // nothing.
    begin();
    const QuestionPage& page = addPage();
    page.choiceButtons[0]->onClick();
    EXPECT_EQ(page.challengeDescriptionText->text, "");
}

TEST_F(GovernanceTest, DilemmasMoveThePeopleAndStartAgainAfterTheLast) {
    enter("vexhallow", "Court");
    // Counting from 0 makes the label show the sum of the six answers alone.
    realm().setPeople(0);
    const QuestionPage& page = addPage();
    for (int answers = 0; answers < 6; ++answers)
        page.choiceButtons[2]->onClick();
    EXPECT_EQ(realm().UIManager->peopleText->text, "人民： -30");
    EXPECT_EQ(page.challengeDescriptionText->text, "你碰见有人在随地吐痰");
}

TEST_F(GovernanceTest, ThePanelKeepsSpareButtonsAndIgnoresOtherStats) {
    enter("vexhallow", "Court");
    // The second challenge has one choice and no results, so it fills neither the second button
    // nor any effect.
    realm().challenges = {{"first", {"a", "b"}, {"coin+2", "military-15"}}, {"second", {"c"}, {}}};
    realm().setMilitary(0);
    realm().fillChallengeUI();
    const VexhallowUIManager& hub = *realm().UIManager;

    hub.choiceButtons[0]->onClick();
    EXPECT_EQ(hub.challengeDescriptionText->text, "second");
    // The first answer was "coin+2", a stat that does not reach the pesos, yet the game still went
    // on to the next challenge.
    EXPECT_EQ(realm().pesos(), 0);
    // This button was left over from the first challenge and still carries "military-15", so 0
    // becomes -15. Answering the last challenge leads back to the first.
    hub.choiceButtons[1]->onClick();
    EXPECT_EQ(hub.militaryText->text, "军队： -15");
    EXPECT_EQ(hub.challengeDescriptionText->text, "first");
}

TEST_F(GovernanceTest, RevivesThroughTheSurvivalManagerCountTowardsTheLimit) {
    enter("vexhallow", "Court");
    for (int ads = 0; ads < 2; ++ads)
        GameManager::instance->Respawn();
    EXPECT_EQ(realm().remainingReviveCount(), 0);
    // Both revives are used up by the two calls above, so a further try must not even open the
    // dialog about ads.
    realm().tryRevive();
    EXPECT_FALSE(realm().UIManager->adsNotWorkingConfirmDialog->active());
}

TEST_F(GovernanceTest, ItsOwnRespawnEndsThePauseOfTheDeath) {
    enter("vexhallow", "Court");
    realm().UIManager->dialogue->hide();
    realm().player->Death(false);
    // The menu comes up some time after the death, hence the wait with a limit instead of a direct
    // check.
    ASSERT_TRUE(runUntil([] { return realm().UIManager->deathMenuAnim->active(); }, 2));
    realm().Respawn();
    EXPECT_FALSE(realm().UIManager->deathMenuAnim->active());
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(realm().remainingReviveCount(), 1);
}

TEST_F(GovernanceTest, WeaponUpgradesArePaidFromItsOwnCoins) {
    enter("vexhallow", "Court");
    realm().weapon = &build<Weapon>("from: weapons/amulet");
    // The first upgrade takes 25 to 15. The second costs 20, so it is refused and changes neither
    // coins nor level.
    realm().weaponPrices = {10, 20};
    realm().setPesos(25);
    EXPECT_TRUE(realm().TryUpgradeWeapon());
    EXPECT_FALSE(realm().TryUpgradeWeapon());
    EXPECT_EQ(realm().pesos(), 15);
    EXPECT_EQ(realm().weapon->weaponLevel, 1);
}

TEST_F(GovernanceTest, OnlyARightTriviaAnswerPaysAndItsCoinsAreSaved) {
    enter("crestavel", "Restaurant");
    const QuestionPage& page = addPage();
    const UIDialog& verdict = *GameManager::instance->UIManager->questionResultDialog->component<UIDialog>();

    // The third choice is right for the first question and wrong for the next, so one button
    // brings up both verdicts.
    for (const auto& [title, offersAd] : {std::pair("回答正确", true), std::pair("回答错误", false)}) {
        page.choiceButtons[2]->onClick();
        EXPECT_FALSE(page.object().active());
        EXPECT_EQ(verdict.titleText->text, title);
        EXPECT_EQ(verdict.adsButton->object().active(), offersAd);
        verdict.confirmed();
    }

    // Entering again starts a new world, so the 2 coins can only have come from the save.
    enter("crestavel", "Restaurant");
    EXPECT_EQ(GameManager::instance->pesos(), 2);
}

} // namespace
} // namespace korvanth
