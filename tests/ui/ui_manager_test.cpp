/*
 * Checks what lies over a running level: title, story, menus, status page, blink and clock.
 * Several of these can hold the game at the same time, so many tests watch the time scale, which
 * has to return to 1 once the last of them is gone. The settings given to `startLevel` keep the
 * title and the story or take them out. Keys, clicks and simulated time do the rest.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "ui/character_menu.h"
#include "ui/dialogue.h"
#include "ui/timer_ui.h"
#include "ui/ui_test.h"
#include "weapons/weapon.h"

#include <algorithm>

namespace korvanth {
namespace {

class UiManagerTest : public UiTest {
protected:
    /// Clicks whichever way out is on top, until no screen is left.
    static void closeEveryScreen() {
        const std::array<std::string_view, 3> waysOut{"Resume", "Close", "Skip"};
        // The limit turns a screen that will not close into a failure instead of a hang. Each
        // round first gives the screens 0.3 s to come or go before the buttons are read.
        for (int screens = 0; screens < 10; ++screens) {
            run(0.3f);
            const std::vector<Button*> buttons = Pointer::clickableButtons();
            // The order of the names does not matter: the search walks the buttons and stops at
            // the first that bears one of them.
            const auto way = std::ranges::find_first_of(
                buttons, waysOut, {}, [](const Button* button) -> std::string_view { return button->object().name(); });
            if (way == buttons.end())
                return;
            EXPECT_EQ(Time::scale(), 0) << "behind " << (*way)->object().path();
            click((*way)->object());
        }
        ADD_FAILURE() << "a screen does not close";
    }
};

TEST_F(UiManagerTest, TheTitleHoldsTheGameForFourSecondsAndThenTheStoryOpens) {
    UIManager& hub = startLevel("");
    run(1.5f);
    EXPECT_TRUE(shows("LevelTitle"));
    EXPECT_FALSE(part("TouchPad").active());
    // That makes 3.9 s, just short of the four; the next 0.2 s cross the line.
    run(2.4f);
    EXPECT_FALSE(hub.dialogue->isOpen());
    run(0.2f);
    EXPECT_TRUE(hub.dialogue->isOpen());
    EXPECT_TRUE(part("TouchPad").active());
    EXPECT_FALSE(shows("LevelTitle"));
    // The level's clock stood still during the title. Once the story is skipped, 3.1 s bring it to
    // 00:03.
    EXPECT_EQ(textOf("Clock/Value"), "00:00");

    click(part("Dialogue/Skip"));
    run(3.1f);
    EXPECT_FALSE(hub.levelTitle->active());
    EXPECT_EQ(textOf("Clock/Value"), "00:03");
}

TEST_F(UiManagerTest, DebuggingSkipsTitleAndStory) {
    UIManager& hub = startLevel("", "isDebug: true");
    EXPECT_EQ(Time::scale(), 1);
    run(5);
    EXPECT_FALSE(hub.dialogue->isOpen());
}

TEST_F(UiManagerTest, AMenuOpenedDuringTheTitleKeepsItsPauseAndNoMore) {
    startLevel("dialogue: ~");
    press(Key::Escape);
    // Outlasts the title, whose end must not release the menu's pause. When the menu closes,
    // nothing of the title's pause may be left either.
    run(5);
    EXPECT_TRUE(shows("Menu/Sheet"));
    EXPECT_EQ(Time::scale(), 0);
    press(Key::Escape);
    EXPECT_FALSE(shows("Menu/Sheet"));
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(UiManagerTest, NoOrderOfPausesLeavesTheGameFrozen) {
    const std::vector<std::function<void()>> steps{
        [] { press(Key::Escape); }, [] { press(Key::P); }, [] { Util::startGuideDialogue("tip", false); },
        [] { run(4.1f); }, // The title ends, and the story opens.
        closeEveryScreen,
    };
    // Has to start sorted, since `next_permutation` reports the end at the last order and would
    // miss those before its start. That gives 5! = 120 orders, each in a new world.
    std::vector<std::size_t> order{0, 1, 2, 3, 4};
    do {
        SCOPED_TRACE(testing::PrintToString(order));
        begin();
        startLevel("");
        for (const std::size_t step : order)
            steps[step]();
        // An order may open something after its own closing step, so what is left is closed before
        // the scale is checked.
        closeEveryScreen();
        ASSERT_EQ(Time::scale(), 1);
        ASSERT_TRUE(part("TouchPad").active());
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(UiManagerTest, ThePauseMenuLetsGoOfTheLowSpeedKey) {
    UIManager& hub = startLevel();
    hub.setPressedLowSpeedKey(true);
    EXPECT_TRUE(game().player->isLowSpeed());
    // The key still counts as pressed here, so opening the menu has to end the low speed without a
    // release.
    click(part("PauseButton"));
    EXPECT_FALSE(game().player->isLowSpeed());
}

TEST_F(UiManagerTest, ExperienceShowsWithinItsLevelAndIsFullAtTheLast) {
    startLevel("levelTitle: ~, dialogue: ~", "showChooseSkillPanelWhenLevelUp: false");
    // The first level takes 10 points, so 15 leave 5 of the next 20, a quarter of the bar. Another
    // 20 make 25 and leave 5 again, but at the last level the bar is full and the status page
    // gives the total of 35.
    game().GrantXP(15);
    EXPECT_EQ(textOf("LevelBadge/Value"), "2");
    EXPECT_EQ(textOf("StatusPage/Experience/Label"), "5 / 20");
    EXPECT_FLOAT_EQ(part("XpBar/Fill").localScale().x, 0.25f);

    game().GrantXP(20);
    EXPECT_EQ(textOf("XpBar/Label"), "5/20");
    EXPECT_EQ(textOf("StatusPage/Experience/Label"), "35 total exprience points");
    EXPECT_EQ(part("XpBar/Fill").localScale().x, 1);
}

TEST_F(UiManagerTest, TheStatusMenuWrapsItsLooksAndReadsMaxFromTheLastPriceOn) {
    CharacterMenu& menu = *startLevel("levelTitle: ~, dialogue: ~", R"(weaponPrices: [30, 80],
                                      playerSprites: [actors/hero, actors/hero_2, actors/hero_3])")
                               .characterMenu;
    // With three looks, going back from 0 gives 2, and going on from 2 gives 0.
    menu.OnArrowClick(false);
    EXPECT_EQ(menu.currentCharacterSelection, 2);
    menu.OnArrowClick(true);
    EXPECT_EQ(menu.currentCharacterSelection, 0);

    game().weapon = &build<Weapon>("{active: false, Weapon: {}}");
    // Of the two prices, level 0 shows the first. Level 1, the index of the last, already reads
    // MAX, and so does 5, which lies past the end of the list.
    for (const auto& [level, cost] : {std::pair{0, "30"}, {1, "MAX"}, {5, "MAX"}}) {
        game().weapon->weaponLevel = level;
        menu.UpdateMenu();
        EXPECT_EQ(menu.upgradeCostText->text, cost);
    }
}

// A full disk or a save that could not be read must not be answered with "saved".
TEST_F(UiManagerTest, TheStatusPageSaysSavedOnlyWhenTheFileWasWritten) {
    CharacterMenu& menu = *startLevel().characterMenu;
    const auto said = [&] { return std::pair{menu.savingTextObject->active(), menu.notSavedTextObject->active()}; };
    game().SaveState(1);
    menu.ShowSavingText();
    EXPECT_EQ(said(), std::pair(true, false));
    run(2.5f);
    EXPECT_EQ(said(), std::pair(false, false));

    // The path treats log.txt as a folder, so that the write fails.
    SaveManager::Instance->filename = "log.txt/below-a-file";
    game().SaveState(1);
    // Taking the error is also needed for the test to pass, as the fixture fails on any that are
    // left.
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("below-a-file")));
    menu.ShowSavingText();
    EXPECT_EQ(said(), std::pair(false, true));
    EXPECT_EQ(menu.notSavedTextObject->component<Text>()->text, "未能保存");
}

TEST_F(UiManagerTest, ARealTimeBlinkDarkensAndClearsDuringAPause) {
    UIManager& hub = startLevel();
    const Image& black = *hub.blackBackground->component<Image>();
    hub.startRoutine(hub.screenBlink(2, 0, false));
    runFrames();
    // The blink is already under way when the game stops, and has to go on in real time. Both
    // blinks must reach full black and then exactly 0.25.
    game().PauseGame();
    for (int blink = 0; blink < 2; ++blink) {
        EXPECT_TRUE(runUntil([&] { return black.color.a == 1; }, 0.9f));
        EXPECT_TRUE(runUntil([&] { return black.color.a == 0.25f; }, 0.5f));
    }
    run(0.2f);
    EXPECT_FALSE(hub.blackBackground->active());
}

TEST_F(UiManagerTest, TheClockRaisesItsMinimumOnceAndItsMaximumOnEveryTick) {
    auto& down = build<TimerUI>("TimerUI: {timerStartValue: 3, timerDelta: -1}");
    auto& up = build<TimerUI>("TimerUI: {timerStartValue: 5998, timerMaxValue: 6000}");
    int minima = 0, maxima = 0;
    down.timerMinValueReached.add(down, [&] { ++minima; });
    up.timerMaxValueReached.add(up, [&] { ++maxima; });
    // `down` stands at 1 and reaches its minimum at the third tick, once. `up` reaches 6000 s, or
    // 100 minutes, at the second tick and reports it at ticks 2, 3, 4 and 5, which makes four.
    run(2.5f);
    EXPECT_EQ(up.shownTime(), "100:00");
    EXPECT_EQ(minima, 0);
    run(3);
    EXPECT_EQ(minima, 1);
    EXPECT_EQ(maxima, 4);
}

} // namespace
} // namespace korvanth
