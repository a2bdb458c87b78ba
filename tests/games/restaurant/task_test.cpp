/*
 * Fills the saved counters and clicks the task page's row, to check that a finished task pays once
 * and gives way to the next, and that the achievement page follows the save too.
 */
#include "games/restaurant/restaurant_test.h"

#include "engine/widgets/image.h"
#include "games/restaurant/restaurant_names.h"
#include "games/restaurant/task_page.h"

namespace korvanth {
namespace {

class TaskTest : public RestaurantTest {
protected:
    static Task& row() { return *TaskPage::Instance->taskItem; }

    static void skipTo(int index) {
        // The index must be set first, because the page works out the current task from the last
        // completed one.
        save().lastCompletedTaskIndex = index - 1;
        TaskPage::Instance->loadCurrentTask();
    }
};

TEST_F(TaskTest, AFinishedTaskPulsesAndPaysOnce) {
    save().modifyStatsInt(Counters::servedCurrent, 2);
    row().click();
    EXPECT_EQ(row().progressText->text, "2/3");

    // The talents' page reads the save anew.
    SaveManager::Instance->SaveGame(save());
    SaveManager::Instance->LoadGame(false);
    save().addStatsInt(Counters::servedCurrent);
    run(0.5f);
    EXPECT_TRUE(row().expandImg->enabled());
    row().click();
    // This click already falls on the next task, which stands at 0 of 6, so it pays nothing.
    row().click();
    EXPECT_FALSE(row().expandImg->enabled());

    open();
    EXPECT_EQ(game().pesos(), 3);
    EXPECT_EQ(row().contentText->text, "6名客人完成用餐");
    EXPECT_EQ(row().progressText->text, "0/6");
}

TEST_F(TaskTest, GuestsServedDuringAnUpgradeTaskCountForTheNext) {
    skipTo(2);
    save().modifyStatsInt(Counters::servedCurrent, 4);
    EXPECT_FALSE(row().finished());
    save().addStatsInt(Counters::upgradesCurrent);
    row().click();
    // The claim resets the counter of the claimed task alone: the 4 guests stay, and the upgrades
    // go back to 0.
    EXPECT_EQ(row().progressText->text, "4/4");
    EXPECT_TRUE(row().finished());
    EXPECT_EQ(save().getStatsInt(Counters::upgradesCurrent), 0);
}

TEST_F(TaskTest, NothingFollowsTheLastClaim) {
    skipTo(12);
    for (int rounds = 0; rounds < 2; ++rounds) {
        // The counter is filled again in the second round, so only the end of the list keeps the
        // pay at 4.
        save().modifyStatsInt(Counters::servedCurrent, 3);
        row().click();
    }
    EXPECT_EQ(game().pesos(), 4);
    EXPECT_FALSE(row().finished());
}

TEST_F(TaskTest, TheAchievementFollowsTheFirstLevel) {
    for (const auto& [finishedLevel, word] : {std::pair(2, "未完成"), std::pair(1, "完成")}) {
        save().levelsFinished = {finishedLevel};
        const auto& page = build<AchievementPage>("{from: menu/achievement_page, active: true}");
        runFrames();
        EXPECT_EQ(page.level1NormalAchievement->finishedText->component<Text>()->text, word);
        EXPECT_EQ(page.level1NormalAchievement->finishedIcon->active(), finishedLevel == 1);
    }
}

} // namespace
} // namespace korvanth
