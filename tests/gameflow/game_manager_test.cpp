/*
 * Plays small levels to check how the game manager handles pauses, level-ups, coins, saves and the
 * end of a level. Most tests build a level with startLevel, adding settings to its GameManager,
 * then let time or frames pass and look at which named objects are active. The time scale shows
 * whether pauses and resumes balance. What a level reads at its start, such as the save file or
 * the chosen game mode, has to be in place before startLevel.
 */
#include "gameflow/game_manager.h"

#include "actors/player.h"
#include "app/components.h"
#include "core/save_manager.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/virtual_camera.h"
#include "gameflow/level_manager.h"
#include "gameflow/tembrel_manager.h"
#include "progression/currency.h"
#include "support/world_test.h"
#include "ui/ui_manager.h"
#include "weapons/weapon.h"

#include <climits>

namespace korvanth {
namespace {

using testing::ElementsAre;

class GameManagerTest : public WorldTest {
protected:
    GameManagerTest() {
        registerAllComponents(registry);
        begin();
    }

    /// A level whose screens are empty objects.
    static GameManager& startLevel(const std::string& settings = "") {
        // The settings are spliced in as the last entries of the mapping and need no comma of
        // their own. An empty string leaves a trailing comma, which YAML allows.
        auto& game = build<GameManager>(R"(
GameManager: {player: Player, UIManager: UIManager, SaveManager: SaveManager, touchPad: TouchPad,
              networkingEnabled: false, xpTableText: "10\n20\n30\n40", )" +
                                        settings + R"(}
children:
  - {name: SaveManager, SaveManager: {enableEncryption: false}}
  - {name: Player, Player: {createWeaponAtStart: false, maxHitPoint: 50, restoreHPOnLevelUp: false}}
  - {name: UIManager, UIManager: {chooseSkillPanel: SkillPanel, pauseMenu: PauseMenu}}
  - {name: TouchPad}
  - {name: SkillPanel, active: false}
  - {name: PauseMenu, active: false}
  - {name: Portal, active: false}
  - {name: Close, VirtualCamera: {priority: 9}}
  - {name: Early, active: false, LevelEnabledItem: {minLevel: 5}}
  - {name: Late, active: false, LevelEnabledItem: {minLevel: 6}})");
        runFrames(2);
        return game;
    }

    // Doubles as a test of visibility: the panels and the touch pad stay in the tree, and an
    // inactive one is not found.
    static bool shows(std::string_view name) { return Object::find(name) != nullptr; }

    /// Chooses a skill whenever the panel opens, and says how often it did.
    static int chooseSkillsFor(float seconds) {
        int choices = 0;
        // Ends when no panel opens within the given seconds, so that span must exceed the longest
        // gap between two panels.
        while (runUntil([] { return shows("SkillPanel"); }, seconds)) {
            run(0.5f);
            EXPECT_EQ(Time::scale(), 0);
            // Closes the panel by hand and resumes once. A second pause held for the same panel
            // would keep the scale at 0 and show up in the caller's last check.
            Object::find("SkillPanel")->setActive(false);
            GameManager::instance->ResumeGame();
            ++choices;
        }
        return choices;
    }

    static void press(Key key) {
        Input::post(InputEvent::keyDown(key));
        Input::post(InputEvent::keyUp(key));
        runFrames(2);
    }
};

TEST_F(GameManagerTest, ALevelUpOpensThePanelAfterASecondOfPlay) {
    GameManager& game = startLevel();
    game.GrantXP(10);
    // The two runs bracket the delay: nothing at 0.9 seconds, the panel by 1.1.
    run(0.9f);
    EXPECT_FALSE(shows("SkillPanel"));
    run(0.2f);
    EXPECT_TRUE(shows("SkillPanel"));
    EXPECT_FALSE(shows("TouchPad"));
}

TEST_F(GameManagerTest, LevelUpsAndChestsQueueForOneChoiceAndOnePauseEach) {
    GameManager& game = startLevel("showChooseSkillPanelDelayBeforePause: 1");
    game.GrantXP(10);
    game.startRoutine(game.showChooseSkillPanel(true));
    game.GrantXP(50);
    game.GrantXP(1000);
    // One chest and three level-ups. The entries 10, 20 and 30 add up to 10, 30 and 60: the first
    // grant reaches level 2, the total of 60 reaches level 4, and 1000 more add nothing, because
    // the fourth entry opens no further level.
    EXPECT_EQ(chooseSkillsFor(5), 4);
    EXPECT_EQ(Time::scale(), 1);
}

// A save may hold coins at the limit, and banking stops there too, so a long run reaches it.
TEST_F(GameManagerTest, CoinsAndExperienceStopAtTheirLimit) {
    // The panel is switched off, since the experience granted below would otherwise open it.
    GameManager& game = startLevel("showChooseSkillPanelWhenLevelUp: false");
    game.setPesos(INT_MAX - 1);
    game.increaseCoin(5);
    EXPECT_EQ(game.pesos(), INT_MAX);
    game.experience = INT_MAX - 1;
    game.GrantXP(5);
    EXPECT_EQ(game.experience, INT_MAX);

    // Loading fills loadedSaveData, which the reference then changes directly.
    SaveManager::Instance->LoadGame(false);
    Save& save = SaveManager::Instance->loadedSaveData;
    save.pesos = INT_MAX - 1;
    Currency::increaseCurrency(5, true);
    EXPECT_EQ(save.pesos, INT_MAX);
    EXPECT_EQ(game.pesos(), INT_MAX);
    // The lower end is held as well: INT_MIN + 1 less 5 would overflow.
    save.pesos = INT_MIN + 1;
    Currency::reduceCurrency(5, false);
    EXPECT_EQ(save.pesos, INT_MIN);
}

TEST_F(GameManagerTest, ThePauseKeyHoldsOnePauseAndNoneWithoutAMenu) {
    GameManager& game = startLevel();
    // Two presses and a single resume: the scale returns to 1 only if the second press added no
    // pause.
    press(Key::P);
    press(Key::P);
    EXPECT_TRUE(shows("PauseMenu"));
    game.ResumeGame();
    EXPECT_EQ(Time::scale(), 1);

    game.UIManager->pauseMenu = nullptr;
    press(Key::P);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(GameManagerTest, TheNextSceneStartsAtFullSpeedFromPausesAndSlowMotion) {
    for (const bool restart : {true, false}) {
        begin("karnovel");
        Scenes::open("Level");
        runFrames(2);
        // A Ref becomes empty once its object is gone, which is how the test sees that the old
        // level was unloaded.
        const Ref<GameManager> left = GameManager::instance;
        GameManager::setTimeScale(0.3f);
        left->PauseGame();
        left->PauseGame();
        restart ? left->Restart() : left->BackToMainMenu(1);
        // A pause asked for after the order to leave, but before the frame that carries it out,
        // must not reach the next scene either.
        left->PauseGame();
        runFrames();
        EXPECT_FALSE(left);
        // Going back to the menu may leave no manager, so there is nothing to resume then.
        if (GameManager::instance)
            GameManager::instance->ResumeGame(); // The new level's title.
        EXPECT_EQ(Time::scale(), 1);
    }
}

TEST_F(GameManagerTest, SomeLevelsKeepTheTouchPadHiddenOnResuming) {
    const std::pair<std::string, bool> cases[] = {
        {"", true}, {"gameName: dunmarrow", false}, {"needTouchPad: false", false}, {"gameMode: MapEditor", false}};
    for (const auto& [settings, shown] : cases) {
        begin();
        GameManager& game = startLevel(settings);
        // Hides the pad first, so that its return can only come from ResumeGame.
        game.showTouchPad(false);
        game.ResumeGame();
        EXPECT_EQ(shows("TouchPad"), shown) << settings;
    }
}

TEST_F(GameManagerTest, TheSaveGivesTheLevelAndTheExperience) {
    // Written before the level is built, and as plain JSON, since the template turns encryption
    // off.
    files::write(options.persistentFolder + "/log.txt", R"({"experience":35,"levelsFinished":[4,1,2]})");
    const GameManager& game =
        startLevel("useMinUnfinishedLevelAsCurrentLevelDefaultValue: true, levelEnabledItems: [Early, Late]");
    run(0.1f);
    // Level 4 is the highest finished and 5 is expected, which shows Early with its minimum of 5
    // and keeps Late hidden at 6. The 35 points lie between 30 and 60, which is level 3 in the
    // experience table.
    EXPECT_EQ(game.currentLevel(), 5);
    EXPECT_EQ(game.GetCurrentLevel(), 3);
    EXPECT_TRUE(shows("Early"));
    EXPECT_FALSE(shows("Late"));
}

TEST_F(GameManagerTest, ALevelIsRecordedOnceForEachDifficulty) {
    auto& choices = build<main::LevelManager>("main.LevelManager: {level: 3}");
    GameManager& game = startLevel();
    // The second 100 repeats a difficulty already recorded, so its list must still hold a single
    // 3.
    for (const int difficulty : {50, 100, 150, 100}) {
        choices.setDifficulty(difficulty);
        game.setLevelFinished();
    }
    const Save& save = game.SaveManager->LoadGame(false);
    for (const std::vector<int>& list : {save.levelsFinishedEasy, save.levelsFinished, save.levelsFinishedHard})
        EXPECT_THAT(list, ElementsAre(3));
}

TEST_F(GameManagerTest, TheCameraShowsTheWayOutWhilePlayGoesOn) {
    GameManager& game =
        startLevel("showPortalWhenLevelFinishing: true, levelFinishedPortal: Portal, bossCamera: Close");
    game.LevelFinished();
    // By 2.1 seconds the camera has risen from priority 9 to 11, and a second later it has its own
    // 9 back.
    run(2.1f);
    EXPECT_TRUE(shows("Portal"));
    EXPECT_TRUE(game.bossCamera->isRunning());
    EXPECT_EQ(game.bossCamera->priority, 11);
    run(1);
    EXPECT_EQ(game.bossCamera->priority, 9);
}

TEST_F(GameManagerTest, AnyRiseInEliteKillsHealsOnce) {
    GameManager& game = startLevel();
    game.player->setHitPoint(10);
    game.setEliteEnemyKillCount(1);
    EXPECT_EQ(game.player->hitPoint(), 10);

    game.player->skills.push_back({.skillName = "increase_max_hp_when_kill_elite"});
    // A rise of two, from 1 to 3, heals once, and setting 3 again heals nothing. The amount is a
    // tenth of the maximum: with 50, hit points go from 10 to 15.
    game.setEliteEnemyKillCount(3);
    game.setEliteEnemyKillCount(3);
    EXPECT_EQ(game.player->hitPoint(), 10 + roundToInt(static_cast<float>(game.player->maxHitPoint()) / 10));
}

TEST_F(GameManagerTest, AnUpgradeNeedsAPriceAndTheCoins) {
    GameManager& game = startLevel("weaponPrices: [5]");
    game.weapon = &build<Weapon>("{from: weapons/blade, active: false}");
    game.setPesos(4);
    EXPECT_FALSE(game.TryUpgradeWeapon());
    game.setPesos(20);
    EXPECT_TRUE(game.TryUpgradeWeapon());
    // The list has a single price, so a second upgrade is refused although 15 coins remain, and
    // nothing is taken.
    EXPECT_FALSE(game.TryUpgradeWeapon());
    EXPECT_EQ(game.pesos(), 15);
}

TEST_F(GameManagerTest, OnlyTheTappingModeStrikesTheWoodenFish) {
    const std::pair<std::string, int> modes[] = {{"fight", 0}, {"normal", 1}};
    for (const auto& [mode, experience] : modes) {
        begin();
        // The mode has to exist before the level starts. The bell manager is built in both modes,
        // so only the mode can make the difference.
        build("main.LevelManager: {gameMode: " + mode + "}");
        const GameManager& game = startLevel();
        build("TembrelManager: {}");
        Input::post(InputEvent::keyDown(Key::MouseLeft));
        run(3.2f);
        EXPECT_EQ(shows("Player"), mode == "fight");
        EXPECT_EQ(game.SaveManager->LoadGame(false).experience, experience);
    }
}

} // namespace
} // namespace korvanth
