/*
 * Ends runs by death or victory and compares what the end screen shows with what the save then
 * holds. `playFor` restarts the program but keeps the persistent folder, so the best of one run is
 * there for the next. Time and kills are set directly on their objects instead of being played
 * out. The last test builds bare panels of its own under another edition.
 */
#include "ui/timer_ui.h"
#include "ui/ui_test.h"

namespace korvanth {
namespace {

using testing::ElementsAre;

class EndScreensTest : public UiTest {
protected:
    /// A new start of the program, with a run that has lasted so long.
    UIManager& playFor(int seconds, int kills = 0) {
        begin();
        UIManager& hub = startLevel();
        TimerUI::Instance->timerValue = seconds;
        game().setKillCount(kills);
        return hub;
    }

    void winAfter(int seconds) {
        UIManager& hub = playFor(seconds);
        hub.ShowDeathAnimation(hub.levelFinishedAnim, UIManager::LevelEndResult::Win);
    }
};

TEST_F(EndScreensTest, OnlyAFasterWinIsANewRecordAndTheFirstTimeStays) {
    struct Run {
        int seconds;
        std::string bestBefore;
        bool isRecord;
        int bestAfter;
    };
    // The best time shown is the one from before the run. The first win has nothing to beat and is
    // no record, and the second 65 merely equals the best. The last figure of the saved entry
    // stays at the first win's 90.
    for (const Run& won :
         {Run{90, "-", false, 90}, {100, "01:30", false, 90}, {65, "01:30", true, 65}, {65, "01:05", false, 65}}) {
        SCOPED_TRACE(won.seconds);
        winAfter(won.seconds);
        EXPECT_EQ(textOf("LevelFinishedMenu/BestTime/Value"), won.bestBefore);
        EXPECT_EQ(part("LevelFinishedMenu/NewRecord").active(), won.isRecord);
        EXPECT_THAT(save().levelPlayStats, ElementsAre(LevelPlayStat{1, 1, std::nullopt, won.bestAfter, 90}));
    }
}

TEST_F(EndScreensTest, ALostRunShowsTheOldBestKillCountAndSavesTheNewOne) {
    // The best shown is again the one before this run: 12 kills show 0, then 5 show 12, and 20
    // still show 12. Only the run after that shows 20.
    for (const auto& [kills, shownBest] : {std::pair{12, "0"}, {5, "12"}, {20, "12"}, {0, "20"}}) {
        playFor(61, kills).ShowDeathAnimation();
        EXPECT_EQ(textOf("DeathMenu/Time/Value"), "01:01");
        EXPECT_EQ(textOf("DeathMenu/Kills/Value"), std::to_string(kills));
        EXPECT_EQ(textOf("DeathMenu/BestKills/Value"), shownBest);
        EXPECT_THAT(save().levelPlayStats, testing::IsEmpty());
    }
}

TEST_F(EndScreensTest, ReviveClosesTheDeathScreenAndCountsDown) {
    playFor(0);
    for (const char* revivesLeft : {"2", "1"}) {
        game().player->Death(false);
        run(1.5f);
        EXPECT_TRUE(shows("DeathMenu/Revive"));
        EXPECT_EQ(textOf("RevivesLeft"), revivesLeft);
        // This has to close the screen and end the pause at once, as no frame runs before the
        // checks.
        game().Respawn();
        EXPECT_FALSE(shows("DeathMenu"));
        EXPECT_EQ(Time::scale(), 1);
    }
}

TEST_F(EndScreensTest, AFinishedLevelIsRecordedAndShowsTheCoinsOfThisRunOnly) {
    playFor(125, 7);
    game().startPesos = 100;
    game().setPesos(130);
    game().LevelFinished();
    EXPECT_EQ(textOf("LevelFinishedMenu/Time/Value"), "02:05");
    EXPECT_EQ(textOf("LevelFinishedMenu/Kills/Value"), "7");
    // 130 at the end less the 100 at the start.
    EXPECT_EQ(textOf("LevelFinishedMenu/Coins/Value"), "30");
    EXPECT_FALSE(shows("HUD"));
    EXPECT_THAT(save().levelsFinished, ElementsAre(1));
}

TEST_F(EndScreensTest, TappingEditionsHoldTheButtonsBackAndAlwaysReturnThem) {
    const files::TemporaryFolder content;
    files::write(content.path() + "/editions/tembrel/edition.yaml",
                 "{identifier: com.korvanth.tembrel, title: T, summary: T, scenes: [Level]}");
    // This folder stands in for the usual content, so the layers and the palette have to be copied
    // into it.
    for (const char* name : {"common/layers.yaml", "common/palette.yaml"})
        files::write(content.path() + "/" + name, files::read(std::string("content/") + name));

    // Each entry is added to the panel: nothing, an animator, or a dialog that holds Key back by
    // itself as well.
    for (const char* more :
         {"", "Animator: {}", "UIDialog: {zoomDuration: 0.1, elementsShowAfterBodyVisible: [Key]}"}) {
        SCOPED_TRACE(more);
        begin("tembrel", content.path());
        auto& hub = build<UIManager>(fmt::format(R"(
UIManager: {{deathMenuAnim: Panel}}
children: [{{name: Panel, DeathMenu: {{restartButton: Key}}, children: [{{name: Key}}], {}}}])",
                                                 more));
        runFrames();
        // With the scale at 0 the wait has to run on real time. Key cannot be found after 0.2 s
        // and is back by 0.5 s.
        Time::setScale(0);
        hub.ShowDeathAnimation();
        run(0.2f);
        EXPECT_FALSE(Object::find("Key"));
        run(0.3f);
        EXPECT_TRUE(Object::find("Key"));
    }
}

} // namespace
} // namespace korvanth
