/*
 * Plays fights in which a match strikes the rival after a delay and the rival strikes the sheep at
 * intervals of about 4. The helper fight alters the template before the level starts, because the
 * rival takes its values from there. The times given to run fall just before or just after a
 * strike.
 */
#include "core/save_manager.h"
#include "games/tiles/tiles_test.h"

namespace korvanth::ThreeTilesMatch {
namespace {

class FightTest : public TilesTest {
protected:
    static EnemySheep& rivalTemplate() { return *game().bossLevelEnemyTemplates.at(0)->component<EnemySheep>(); }
    static EnemySheep& rival() { return *Ref(game().enemySheep()); }
    static PlayerSheep& hero() { return *Ref(game().playerSheep()); }

    static void fight(const std::string& layout) {
        rivalTemplate().tilesConfigText = {layout};
        rivalTemplate().setMaxHitPoint(100);
        game().setFightMode();
        game().startGame(0);
        runFrames();
    }
};

TEST_F(FightTest, ChoosingTheModeWinsNothing) {
    game().setFightMode();
    run(1);
    EXPECT_FALSE(game().finished);
    EXPECT_THAT(SaveManager::Instance->loadedSaveData.bossLevelsFinished, testing::IsEmpty());
}

TEST_F(FightTest, AMatchsDamageFollowsTheBoardsSizeUnlessTheEnemySetsIt) {
    // The 100 hit points are shared among the board's matches and rounded down: 36 cards are 12
    // matches, and 100 / 12 gives 8. Two cards make no match and give 0.
    for (const auto& [cards, damage] : {std::pair{2, 0}, {30, 10}, {36, 8}, {90, 3}}) {
        fight(row(std::string(cards, 'A')));
        EXPECT_EQ(game().currentLevelEachDamage, damage);
    }
    rivalTemplate().levelReceiveDamage = 25;
    fight(row("AAABBBCC"));
    tapCards({0, 1, 2});
    run(0.5f);
    EXPECT_EQ(rival().hitPoint(), 100);
    run(0.2f);
    EXPECT_EQ(rival().hitPoint(), 75);
    tapCards({3, 4, 5});
    run(0.7f);
    EXPECT_EQ(rival().hitPoint(), 45) << "two cards are left, which adds 5";
}

TEST_F(FightTest, AClearedBoardIsDealtAgainAndItsLastStrikeCanStillWin) {
    fight(row("AAA"));
    tapCards({0, 1, 2});
    EXPECT_EQ(game().numberOfTiles, 3);
    EXPECT_FALSE(game().finished);
    // The one match on three cards is worth all 100 points, but its strike is still on the way
    // when the board is dealt again.
    run(0.7f);
    EXPECT_TRUE(game().finished);
    EXPECT_THAT(SaveManager::Instance->loadedSaveData.bossLevelsFinished, testing::ElementsAre(1));
    run(5);
    EXPECT_EQ(hero().hitPoint(), hero().maxHitPoint()) << "a beaten enemy strikes no more";
}

TEST_F(FightTest, APendingStrikeMissesAnEnemyThatIsReplacedOrGone) {
    fight(row("AAABBB"));
    tapCards({0, 1, 2});
    // The restart comes before the strike lands, which takes more than 0.5.
    game().restartLevel();
    run(1);
    EXPECT_EQ(rival().hitPoint(), 100);
    tapCards({0, 1, 2});
    game().backToMainMenu();
    run(1);
    EXPECT_FALSE(game().uiManager->levelFinishedAnim->active());
}

TEST_F(FightTest, ARevivedSheepIsStruckAgainEvenAfterTheEnemyFoundItDead) {
    rivalTemplate().damage = 100;
    fight(row("AAABBB"));
    run(4.1f);
    ASSERT_TRUE(game().finished);
    EXPECT_TRUE(game().reviveOffer->active());
    GameManager::instance->ResumeGame(); // As an ad that is closed early does.
    // This is long enough for the rival's next turn at a sheep that is already dead. The revival
    // then starts a full interval anew.
    run(5);
    game().revive();
    run(3.9f);
    EXPECT_EQ(hero().hitPoint(), 100);
    run(0.2f);
    EXPECT_TRUE(game().finished);
}

TEST_F(FightTest, TheNextLevelFromTheChooserHasALivingSheepInItsOwnPlace) {
    const Vec3 home = game().player->position();
    rivalTemplate().damage = 100;
    fight(row("AAA"));
    run(4.1f);
    for (int round = 0; round < 2; ++round) {
        game().backToMainMenu();
        // The loss left the game paused, so it is resumed to let time run. The short runs start a
        // level soon after the last was left, and the final checks show that place and scale
        // recover.
        GameManager::instance->ResumeGame();
        run(0.3f);
        game().startGame(0);
        run(0.3f);
        EXPECT_FALSE(game().finished);
    }
    game().backToMainMenu();
    run(1.1f);
    EXPECT_EQ(game().player->position(), home);
    EXPECT_EQ(game().player->localScale().x, 1);
    EXPECT_FALSE(game().enemyHpBar->active());
}

} // namespace
} // namespace korvanth::ThreeTilesMatch
