/*
 * Plays the minefield on boards given by a level entry or drawn as a picture, and checks mine
 * counts, board difficulty, taps, flags, wins and deaths. The field reads its entry when the scene
 * opens, so open() sets up the level manager first; lay() goes on to place the mines at known
 * cells. Openings spread and menus appear over time, which is why tests run the world for a while
 * between a tap and its result. Mode, records and kill count live in the shared managers.
 */
#include "core/save_manager.h"
#include "engine/math/random.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"
#include "games/minefield/quillane_manager.h"
#include "games/minefield/quillane_tile.h"
#include "games/mode_test.h"
#include "ui/death_menu.h"
#include "ui/ui_manager.h"

#include <nlohmann/json.hpp>

namespace korvanth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum QuillaneManager::QuillaneOperationState;

class MineFieldTest : public ModeTest {
protected:
    static QuillaneManager& field() { return *QuillaneManager::Instance; }
    static QuillaneTile& cell(int row, int col) { return *Ref(field().tileAt({row, col})); }
    static UIManager& ui() { return *GameManager::instance->UIManager; }
    static auto mineCount() { return std::ranges::count(field().tiles, true, &QuillaneTile::isMine); }

    /// Plays that entry as level 1, the last of its list.
    void open(const main::LevelEntry& entry, const std::string& mode = {}) {
        begin("quillane");
        auto& levels = build<main::LevelManager>("main.LevelManager: {level: 1}");
        // Opening the scene below would otherwise destroy the level manager before the field can
        // read its entry.
        levels.object().keepAcrossScenes();
        levels.setGameMode(mode);
        // The empty entry fills index 0, so that level 1 is the given one.
        levels.levelsConfig = {{}, entry};
        Scenes::open("Field");
        runFrames();
    }

    /// A board from its picture: "*" is a mine, "." a safe cell and " " a missing one.
    void lay(const std::vector<std::string>& picture, const std::string& mode = {}) {
        // Cells are numbered row by row: with 4 columns, cell 6 is row 1, column 2. All rows of
        // the picture must be as long as the first.
        std::vector<CellPlace> safe;
        nlohmann::json missing = nlohmann::json::array();
        const int cols = static_cast<int>(picture[0].size());
        const int cells = static_cast<int>(picture.size()) * cols;
        for (int i = 0; i < cells; ++i) {
            if (const char mark = picture[i / cols][i % cols]; mark == '.')
                safe.push_back({i / cols, i % cols});
            else if (mark == ' ')
                missing.push_back({i / cols, i % cols});
        }
        // With every cell to be mined, the mines go to exactly those that are not spared.
        open({{"rows", std::to_string(picture.size())},
              {"cols", std::to_string(cols)},
              {"density", "1"},
              {"empty_lands", missing.dump()}},
             mode);
        // The mines are laid before any cell is opened, so the first tap finds the picture as
        // drawn and does not scatter mines of its own.
        field().generateMines(safe);
    }
};

TEST_F(MineFieldTest, TheCountsFollowTheEntry) {
    // A 3 by 3 board without its centre has 8 cells and, at half density, 4 mines. Repeated places
    // and places off the board do not lower the count further. A density of 0.01 would give 0.09
    // mines but still gives 1, and 5 cells at half density give 2.
    const std::tuple<main::LevelEntry, int, int> cases[]{
        {{{"rows", "3"}, {"cols", "3"}, {"density", "0.5"}, {"empty_lands", "[[1,1]]"}}, 8, 4},
        {{{"rows", "3"}, {"cols", "3"}, {"density", "0.5"}, {"empty_lands", "[[1,1],[1,1],[3,0],[0,-1]]"}}, 8, 4},
        {{{"rows", "3"}, {"cols", "3"}, {"density", "0.01"}}, 9, 1},
        {{{"rows", "1"}, {"cols", "5"}, {"density", "0.5"}}, 5, 2},
        {{{"rows", "12"}, {"cols", "9"}}, 108, 11},
    };
    for (const auto& [entry, cells, mines] : cases) {
        open(entry);
        EXPECT_EQ(field().totalTilesCount, cells);
        EXPECT_EQ(GameManager::instance->killCount(), mines);
    }
    open({{"rows", "0"}, {"cols", "3"}});
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("rows")));
    // The faulty entry is reported and gives way to a board of 108 cells, even though its columns
    // were valid.
    EXPECT_EQ(field().totalTilesCount, 108);
    // Their product would overflow, and each cell is an object.
    open({{"rows", "50000"}, {"cols", "50000"}});
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("\"rows\" must be a whole number from 1 to 100, not 50000")));
    EXPECT_EQ(field().totalTilesCount, 108);
}

TEST_F(MineFieldTest, EveryShippedLevelCanBeReadAndHasCellsToSpare) {
    // The path is relative, so the test has to run from the folder that holds content.
    for (const auto& mode : main::LevelsConfig::parseList(files::read("content/editions/quillane/levels.json"))) {
        for (const main::LevelEntry& entry : mode.levels) {
            const FieldPlan plan = FieldPlan::read(entry);
            // A level without a density fails here too, since value() throws on an empty optional.
            EXPECT_LT(plan.density.value(), 0.25f);
            for (const CellPlace place : plan.emptyLands)
                EXPECT_TRUE(place.row < plan.rows && place.col < plan.cols) << entry.at("name");
        }
    }
}

TEST_F(MineFieldTest, TheFirstOpeningIsSafeHoweverCrowdedTheBoard) {
    // The seed is set before each open, so twelve different boards are tried, and every third has
    // more mines than cells.
    for (options.seed = 1; options.seed <= 12; ++options.seed) {
        const bool overfull = options.seed % 3 == 0;
        open({{"rows", "3"}, {"cols", "3"}, {"density", overfull ? "2" : "0.6"}});
        cell(1, 1).open(false);
        EXPECT_FALSE(cell(1, 1).isMine);
        // 9 × 0.6 = 5.4 gives 5 mines. Density 2 would ask for 18, but one cell is kept for the
        // first opening, so 8 remain.
        EXPECT_EQ(mineCount(), overfull ? 8 : 5);
        EXPECT_EQ(field().remainMinesCount(), mineCount());
    }
}

TEST_F(MineFieldTest, OnlyABoardDenserThanTheThresholdSometimesSparesTheNeighbours) {
    const auto regionsInAHundred = [&](float density) {
        // So full that a region never comes about by chance.
        open({{"rows", "5"}, {"cols", "5"}, {"density", "0.64"}});
        // The ratio alone is changed after opening. The number of mines stays at 25 × 0.64 = 16,
        // which just fits outside the centre and its eight neighbours. By chance that happens in 1
        // of 735471 layouts.
        field().minesIntensityRatio = density;
        int regions = 0;
        for (int i = 0; i < 400; ++i) {
            field().reset();
            // Without clearing this flag, ensureMines would keep the layout it has and not draw a
            // new one.
            field().isMinesGenerated = false;
            field().ensureMines(cell(2, 2));
            // A count of 0 at the centre means that all its neighbours were spared.
            regions += cell(2, 2).adjacentMineCount == 0;
        }
        // 400 boards divided by 4 give the number in a hundred.
        return regions / 4;
    };
    EXPECT_EQ(regionsInAHundred(0.205f), 0);
    // At one in four, the standard deviation over 400 boards is about 2.2 in a hundred, so a
    // margin of 7 leaves room for more than three of them.
    EXPECT_NEAR(regionsInAHundred(0.206f), 25, 7);
}

TEST_F(MineFieldTest, The3BVAgreesWithACountByHand) {
    // The number is the fewest taps that clear the board: one for each region, which also opens
    // its bordering numbers, and one for each number left. In the fourth board the region on the
    // right takes the numbers in column 2 with it. Three numbers remain on the left, so 1 + 3 = 4.
    const std::pair<std::vector<std::string>, int> boards[]{
        {{"...", ".*.", "..."}, 8},    // no region
        {{"*..", "...", "..."}, 1},    // one region opens all
        {{"..*.."}, 2},                // two regions
        {{".*...", "....."}, 4},       // a region, and three numbers beyond it
        {{"*. .."}, 2},                // a region does not cross a missing cell
        {{"*...", "....", "...*"}, 2}, // two regions that touch at no corner
        {{"..*", "...", "*.."}, 2},    // two regions that share a number
    };
    for (const auto& [picture, taps] : boards) {
        lay(picture);
        EXPECT_EQ(field().bbbv, taps) << picture[0];
    }
}

TEST_F(MineFieldTest, AFloodCoversAHugeBoard) {
    open({{"rows", "100"}, {"cols", "100"}, {"density", "0"}});
    // Even the lowest density leaves one mine, so the count is set to 0 by hand. All 10000 cells
    // then form one region.
    field().totalMinesCount = 0;
    field().generateMines();
    EXPECT_EQ(field().bbbv, 1);
}

TEST_F(MineFieldTest, ThePointerFindsEachPresentCellUpToItsEdges) {
    for (const std::vector<std::string>& picture :
         {std::vector<std::string>{" ...", ".* .", "... "}, {".*"}, {".", "*"}}) {
        lay(picture);
        run(0.5f);
        // With the grid enlarged and moved, a lookup that ignored its scale or position would hit
        // the wrong cell.
        field().tileGrid->setLocalScale({1.3f, 1.3f, 1});
        field().tileGrid->setLocalPosition({40, -70, 0});
        for (const QuillaneTile* tile : field().tiles) {
            const Bounds area = tile->object().component<Rect>()->screenBounds();
            // The points lie just inside two opposite corners. Over a missing cell the pointer
            // must find the grid itself and not a neighbouring cell.
            for (const Vec2 point : {area.min + Vec2{1, 1}, area.max - Vec2{1, 1}})
                EXPECT_EQ(Pointer::objectAt(point), tile->isEmptyLand() ? field().tileGrid.get() : &tile->object());
        }
    }
}

TEST_F(MineFieldTest, FlagsAreCountedAndGuardTheirCells) {
    lay({"...*"});
    field().setOperationState(Flag);
    cell(0, 1).open(false);
    // The one flag is already in use, so this cell gets a hint in place of a flag.
    cell(0, 3).open(false);
    EXPECT_TRUE(cell(0, 1).isFlagged() && !cell(0, 1).isFlagHinted());
    EXPECT_TRUE(!cell(0, 3).isFlagged() && cell(0, 3).isFlagHinted()) << "there is one flag for each mine";
    field().setOperationState(Nonmal);
    // In normal mode a flag keeps its cell closed, against this tap and against the cascade that
    // the next one starts.
    cell(0, 1).open(false);
    cell(0, 0).open(false);
    run(1);
    EXPECT_FALSE(cell(0, 1).isOpened);
    // The cascade from the first cell stops at the flag, so 1 of the 3 free cells is open.
    EXPECT_FLOAT_EQ(field().getClearRate(), 1.f / 3);
    field().setOperationState(Flag);
    cell(0, 1).open(false);
    EXPECT_EQ(field().remainMinesCount(), 1);
    // Three of the five taps count, as many as set a flag, opened a cell or took the flag back.
    EXPECT_EQ(field().clicks(), 3);
}

TEST_F(MineFieldTest, ACascadeGoesOnInFlagModeAndWinsOnce) {
    lay({".....", ".....", "....*"});
    cell(0, 0).open(false);
    // The mode changes while the cascade is still spreading. The cells it has yet to reach must
    // open and not be flagged.
    field().setOperationState(Flag);
    run(1.5f);
    // Cells opened by the cascade are not counted as clicks.
    EXPECT_EQ(field().clicks(), 1);
    EXPECT_EQ(cell(1, 3).text->text, "1");
    EXPECT_FALSE(cell(1, 3).flagHintImage->enabled());
    EXPECT_EQ(cell(2, 3).object().localScale(), (Vec3{1, 1, 1}));

    const DeathMenu& menu = *ui().levelFinishedAnim->component<DeathMenu>();
    EXPECT_EQ(menu.currentLevelText->text, "关卡模式 - 第1关");
    EXPECT_EQ(menu.historyMinSurviveTimeText->text, "-") << "a second win would have found the first one's record";
    EXPECT_FALSE(menu.nextLevelButton->active());
    EXPECT_THAT(SaveManager::Instance->loadedSaveData.levelsFinished, ElementsAre(1));
    field().setOperationState(Nonmal);
    // Once the game is won, a tap on the remaining mine must no longer open it.
    cell(2, 4).open(false);
    EXPECT_FALSE(cell(2, 4).isOpened);
}

TEST_F(MineFieldTest, AClassicWinRecordsNoLevel) {
    lay({".*"}, "classic");
    // Opening the one free cell wins, but in classic mode that must not mark level 1 as finished.
    field().autoOpen();
    run(1);
    EXPECT_EQ(ui().levelFinishedAnim->component<DeathMenu>()->currentLevelText->text, "经典模式 - 初级");
    EXPECT_THAT(SaveManager::Instance->loadedSaveData.levelsFinished, testing::IsEmpty());
}

TEST_F(MineFieldTest, AnOpenMineStopsTapsAndHoldsBackTheWinUntilARevive) {
    lay({"...**"});
    cell(0, 0).open(false);
    // The mine is opened while the cascade from the first cell is still under way, and the next
    // tap, on the second mine, comes too late.
    cell(0, 3).open(false);
    cell(0, 4).open(false);
    run(2);
    EXPECT_FALSE(cell(0, 4).isOpened);
    EXPECT_TRUE(ui().deathMenuAnim->active());
    EXPECT_FALSE(ui().levelFinishedAnim->active());
    // All three free cells are open by now, yet the open mine holds back the win.
    EXPECT_THAT(report("/death"), HasSubstr("clearRate=1.000"));
    // Reviving closes the mine again, and with nothing left to open the win follows without
    // another tap.
    GameManager::instance->Respawn();
    run(1);
    EXPECT_FALSE(cell(0, 3).isOpened || cell(0, 3).mineImage->enabled());
    EXPECT_TRUE(ui().levelFinishedAnim->active());
}

TEST_F(MineFieldTest, OnlyATooLargeBoardStartsShrunkAndThenGrows) {
    open({{"rows", "9"}, {"cols", "9"}});
    EXPECT_EQ(field().tileGrid->localScale().x, 1);
    open({{"rows", "9"}, {"cols", "20"}});
    // 20 columns of 63 less 1 make 1259 across. Fitting that into 0.9 × 720 = 648 gives a scale of
    // about 0.515.
    EXPECT_NEAR(field().tileGrid->localScale().x, 0.9f * 720 / (20 * 63 - 1), 1e-3f);
    run(0.7f);
    EXPECT_EQ(field().tileGrid->localScale().x, 1);
}

TEST_F(MineFieldTest, SamplingALevelAgainAddsToItsRecord) {
    open({{"rows", "1"}, {"cols", "2"}});
    // Both runs must share one file, since the second has to find the record of the first.
    field().sampleFilePath = options.persistentFolder + "/samples.json";
    field().sampleAndStat();
    field().sampleAndStat();
    const auto records = nlohmann::json::parse(files::read(field().sampleFilePath));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["level"], 1);
    // Each run adds 1000 samples to the same record. With one mine on two cells, a single tap
    // clears the board, hence the average of 1.
    EXPECT_EQ(records[0]["3bvs"].size(), 2000u);
    EXPECT_EQ(records[0]["3bv_average"], 1);
    EXPECT_EQ(records[0]["averageFirstOpenedTileIsOpeningProb"], 0.5);
}

} // namespace
} // namespace korvanth
