/*
 * Plays the tile board: uncovered cards leave the layout at a tap, gather in a bar of seven slots
 * and vanish in threes. A test writes its layout with deal, names a card by the line that made it,
 * and reads the bar back as letters with slots. Cards take time to reach their places, so a run
 * comes before the bar is read. The last test takes the cards of the shipped boards directly,
 * without taps.
 */
#include "core/save_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/button.h"
#include "games/tiles/tiles_test.h"
#include "platform/ads_initializer.h"

namespace korvanth::ThreeTilesMatch {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(TilesTest, ALayoutPlacesItsCardsAndCentresTheirSpan) {
    deal("# a comment\n4,2,1,3,ignored\n\n8,0,0,0");
    ASSERT_EQ(game().numberOfTiles, 2);
    // Columns 4 and 8 come out at -0.1 and 0.9, which is 0.25 a column about a middle of 0.4. Rows
    // 2 and 0 come out at 1.6 and 2.2, so rows count downwards, 0.3 each, about 1.9. The layer
    // becomes z.
    EXPECT_LT(distance(card(0).object().position(), Vec3{-0.1f, 1.6f, 1}), 1e-4f);
    EXPECT_LT(distance(card(1).object().position(), Vec3{0.9f, 2.2f, 0}), 1e-4f);
    EXPECT_EQ(card(0).name, "corn");
    EXPECT_EQ(card(0).cardBackgroundRenderer->sortingOrder, 3);
    EXPECT_EQ(card(0).maskRenderer->sortingOrder, 5);
}

TEST_F(TilesTest, AMalformedLayoutIsReportedAndBuildsNoBoard) {
    // In turn: a field short, a letter for a number, a fractional layer, and pictures above and
    // below the range. The good line before each must not leave half a board.
    for (const std::string line : {"1,2,3", "a,0,0,0", "0,0,0.5,0", "0,0,0,12", "0,0,0,-1"}) {
        deal("0,0,0,0\n" + line);
        EXPECT_TRUE(game().tiles.empty());
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(line)));
        EXPECT_THAT(ThreeTilesMatchGameManager::check(game()), ElementsAre(HasSubstr(line)));
    }
    game().startGame(99);
    EXPECT_TRUE(game().tiles.empty());
}

TEST_F(TilesTest, AReleasedCardRisesAndThenCoversItsOldLayer) {
    // Cards 0 and 1 overlap in one layer; 2 covers only 0, and 3 only 1.
    deal("2,2,0,0\n3,2,0,1\n1,2,1,2\n4,2,1,3");
    tapCards({0});
    EXPECT_EQ(game().numberOfTiles, 4);
    EXPECT_TRUE(card(0).isMasked() && card(1).isMasked() && !card(2).isMasked());
    tapCards({2});
    EXPECT_FALSE(card(0).isMasked());
    EXPECT_EQ(card(0).depth(), 1);
    // With card 3 gone, what still masks card 1 is card 0, which has risen to depth 1 and overlaps
    // it by a column.
    tapCards({3});
    EXPECT_TRUE(card(1).isMasked());
    tapCards({0});
    EXPECT_FALSE(card(1).isMasked());
}

TEST_F(TilesTest, ANewDealIsNotCoveredByTheLastOne) {
    deal("2,2,5,0");
    // No frame runs between the deals, so the old card in the same place must stop counting at
    // once.
    deal("2,2,0,0");
    EXPECT_FALSE(card(0).isMasked());
}

TEST_F(TilesTest, ShufflingTradesPlacesTogetherWithTheirDrawingOrder) {
    deal("0,1,0,0\n2,1,1,1\n4,1,2,2\n6,1,3,3\n8,1,4,4\n10,1,5,5");
    game().shuffle();
    std::vector<int> layers;
    for (const Tile* each : game().tiles) {
        EXPECT_EQ(each->depth(), each->drawnLayer());
        layers.push_back(each->drawnLayer());
    }
    EXPECT_THAT(layers, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_FALSE(std::ranges::is_sorted(layers));
}

TEST_F(TilesTest, AlikeCardsGatherAndTheBarClosesUpAfterAMatch) {
    deal(row("ABAACC"));
    tapCards({0, 1, 2});
    run(1);
    EXPECT_EQ(slots(), "AAB....");
    tapCards({3});
    run(1.4f);
    // The three A cards held slots 0 to 2, so B waits in slot 3 until the bar closes up.
    EXPECT_EQ(slots(), "...B...");
    EXPECT_EQ(Object::findAll<Collider>().size(), 3u) << "the matched cards are gone";
    run(0.4f);
    EXPECT_EQ(slots(), "B......");
}

TEST_F(TilesTest, ASeventhCardLosesUnlessItMatchesAndThenNoReviveIsOffered) {
    deal(row("AABBCCADDE"));
    // The seventh card, A, completes a match and leaves BBCC. Two D make six, and E is then a
    // seventh without a match.
    tapCards({0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_FALSE(game().finished);
    tapCards({9});
    run(1);
    EXPECT_TRUE(game().uiManager->deathMenuAnim->active());
    EXPECT_EQ(slots(), "BBCCDDE") << "the pause holds no card short of its slot";
    EXPECT_FALSE(game().reviveOffer->active());
    GameManager::instance->ResumeGame();
    EXPECT_FALSE(GameManager::instance->isPaused()) << "the loss pauses once";
}

TEST_F(TilesTest, ATapOnADialogTakesNoCard) {
    deal(row("AB"));
    GameManager::instance->UIManager->showPauseMenu();
    tapCards({0});
    EXPECT_EQ(game().numberOfTiles, 2);
}

TEST_F(TilesTest, AWinIsReportedFromZeroAndSavedOnceFromOne) {
    for (int round = 0; round < 2; ++round) {
        game().uiManager->HideLevelFinishedAnimation();
        deal(row("AAA"));
        tapCards({0, 1, 2});
        EXPECT_TRUE(game().finished);
    }
    EXPECT_THAT(SaveManager::Instance->LoadGame(false).levelsFinished, ElementsAre(1));
    EXPECT_THAT(report("/levelFinished"), AllOf(HasSubstr("level=0"), HasSubstr("mode=Normal")));
}

TEST_F(TilesTest, AnUndoLeavesAGapThatTheNextTapCloses) {
    deal(row("ABCBD"));
    const Vec3 home = card(3).object().position();
    tapCards({0, 1, 2, 3});
    run(1);
    game().revertAction(0.5f);
    run(1);
    // The bar held ABBC; taking back the second B empties slot 2 and leaves C where it was.
    EXPECT_EQ(slots(), "AB.C...");
    EXPECT_EQ(card(3).object().position(), home);
    tapCards({4});
    run(1);
    EXPECT_EQ(slots(), "ABCD...");
}

TEST_F(TilesTest, AnUndoSkipsVanishedCardsAndCoversWhatLiesBelow) {
    deal(row("AAA") + "8,5,0,1\n8,5,3,2");
    game().revertAction(0.5f);
    // Card 4 goes first and the three A vanish after it, so the undo passes over them and puts
    // card 4 back on top of card 3.
    tapCards({4, 0, 1, 2});
    EXPECT_FALSE(card(3).isMasked());
    game().revertAction(0.5f);
    run(1);
    EXPECT_EQ(game().numberOfTiles, 2);
    EXPECT_TRUE(game().tileMatchingList.empty());
    EXPECT_TRUE(card(3).isMasked());
}

TEST_F(TilesTest, NoAdIsSoldForAnUndoThatHasNothingToTakeBack) {
    deal(row("AAAB"));
    const Button& undo = *Ref(game().uiManager->revertButton->component<Button>());
    const AdsIntention& asked = Ref(AdsInitializer::Instance)->currentAdsIntention;
    // The first round has taken nothing, and the second only cards that have vanished by their
    // match.
    for (const bool matched : {false, true}) {
        if (matched)
            tapCards({0, 1, 2});
        runFrames();
        game().tryRevert();
        EXPECT_FALSE(undo.interactable);
        EXPECT_EQ(asked, AdsIntention::None);
    }
    tapCards({3});
    runFrames();
    game().tryRevert();
    EXPECT_TRUE(undo.interactable);
    EXPECT_EQ(asked, AdsIntention::RevertAction);
}

TEST_F(TilesTest, EveryShippedBoardIsClearedInTheOrderOfItsLines) {
    for (const char* edition : {"brimtaley", "brimtaley2", "brimtaley3"}) {
        open(edition);
        // A copy is needed, because deal overwrites the first entry.
        std::vector<std::string> layouts = game().tilesConfigText;
        for (const Object* rival : game().bossLevelEnemyTemplates)
            for (const std::string& layout : rival->component<EnemySheep>()->tilesConfigText)
                layouts.push_back(layout);
        for (const std::string& layout : layouts) {
            SCOPED_TRACE(edition + layout.substr(0, layout.find('\n')));
            game().uiManager->HideLevelFinishedAnimation();
            deal(layout);
            for (std::size_t line = 0; line < game().tiles.size(); ++line) {
                // Taken cards keep their index, so the line number still names the next card. The
                // lines must be a solution: each card is uncovered in its turn, with a slot free.
                ASSERT_FALSE(card(line).isMasked() || game().MatchArrayIsFull()) << "at card " << line;
                game().takeTile(card(line));
            }
            EXPECT_TRUE(game().finished);
            run(1.2f);
        }
    }
}

} // namespace
} // namespace korvanth::ThreeTilesMatch
