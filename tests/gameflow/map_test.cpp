/*
 * Checks the map around the game manager: loading and saving map.json, the editor's messages,
 * pads, decoration, the map page and timed props. Each test prepares files or settings first and
 * then starts a level, because the map file is read as the level starts. Saving tests then
 * register listeners through answers, call SaveMap and compare what was told. Files that cannot be
 * read or written must leave the level running and the player informed.
 */
#include "gameflow/map/map.h"

#include "actors/pickups/supplies.h"
#include "app/components.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap.h"
#include "engine/system/application.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"
#include "gameflow/map/map_editor.h"
#include "gameflow/map/stone_pads.h"
#include "progression/loot_container.h"
#include "support/world_test.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>

namespace korvanth {
namespace {

class MapTest : public WorldTest {
protected:
    MapTest() {
        registerAllComponents(registry);
        begin("karnovel");
    }

    /// What the editor tells its player after each save.
    const std::vector<std::string>& answers(MapEditor& editor) {
        runFrames();
        editor.saved.add(editor, [this] { told_.push_back("saved"); });
        editor.notSaved.add(editor, [this] { told_.push_back("not saved"); });
        return told_;
    }

    std::vector<std::string> told_;

    /// A level on a ground of 31 by 30 cells, each one unit square, whose bottom left corner is the origin.
    static GameManager& startLevel(const std::string& settings) {
        // The border points stand at 0, 30 and 30, 0, which leaves the last of the 31 ground
        // columns outside them. Tests that want these borders name the points in their settings.
        auto& game = build<GameManager>(R"(
GameManager: {networkingEnabled: false, autoSetMapBorders: true, mapMainTilemap: Ground, )" +
                                        settings + R"(}
children:
  - {name: Ground, Tilemap: {cellSize: 1, fill: {tiles: tiles/ground, size: [31, 30], origin: [0, 0]}}}
  - {name: Decoration, Tilemap: {cellSize: 1}}
  - {name: TopLeft, position: [0, 30]}
  - {name: BottomRight, position: [30, 0]})");
        runFrames(2);
        return game;
    }
};

TEST_F(MapTest, AMapFileIsPlacedOnlyIfItIsSoundThroughout) {
    const std::string barrel = R"({"name":"barrel","position":{"x":1,"y":2,"z":0},"delay":0})";
    // Each text starts with the same sound barrel, so a fault further on shows whether the barrel
    // was placed before the whole file had been checked.
    const auto file = [&](const std::string& rest) { return R"({"mapElements":[)" + barrel + rest; };
    // An unknown name is only skipped, but a cut-off text, an element that is no object, a
    // coordinate that is no number or one as large as 1e30 refuses the whole file.
    const std::pair<std::string, bool> cases[] = {
        {file("]}"), true},
        {file(R"(,{"name":"unknown","position":{"x":0,"y":0,"z":0}}]})"), true},
        {file(""), false},
        {file(",7]}"), false},
        {file(R"(,{"name":"barrel","position":{"x":"left"}}]})"), false},
        {file(R"(,{"name":"barrel","position":{"x":1e30}}]})"), false},
        {"", false},
        {"\xff\xfe", false},
    };
    for (const auto& [text, isPlaced] : cases) {
        // A new world for each case, so a barrel from the previous one cannot be found.
        begin("karnovel");
        files::write(Application::persistentFolder() + "/map.json", text);
        startLevel("buildingItems: [$props/barrel]");
        EXPECT_EQ(Object::find("barrel(Clone)") != nullptr, isPlaced) << text;
    }
}

TEST_F(MapTest, ALinkOrAPipeInThePlaceOfTheMapFileStartsTheLevelWithoutItAtOnce) {
    const std::string file = Application::persistentFolder() + "/map.json";
    // Reading /dev/zero never reaches an end, and opening a pipe for reading waits until somebody
    // writes to it. Either would hang a loader that reads without looking at the kind of file.
    const std::function<int()> strangers[] = {[&] { return symlink("/dev/zero", file.c_str()); },
                                              [&] { return mkfifo(file.c_str(), 0600); }};
    for (const auto& make : strangers) {
        files::remove(file);
        ASSERT_EQ(make(), 0);
        // The clock covers only the start of the level, where the file is met.
        const auto started = std::chrono::steady_clock::now();
        startLevel("buildingItems: [$props/barrel]");
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        EXPECT_EQ(Object::find("barrel(Clone)"), nullptr);
        begin("karnovel");
    }
}

TEST_F(MapTest, ADamagedMapFileIsToldOnceAndKept) {
    const std::string file = Application::persistentFolder() + "/map.json";
    files::write(file, R"({"mapElements":[{"name":"barrel")");
    GameManager& game = startLevel("buildingItems: [$props/barrel]");
    MapEditor& editor = build<MapEditor>("MapEditor: {}");
    const std::vector<std::string>& told = answers(editor);
    // Gives the map something new, so an overwritten file would differ from the damaged text
    // compared below.
    game.mapData.mapElements.push_back({"barrel", {1, 1, 0}, 0});
    game.SaveMap();
    EXPECT_EQ(files::read(file), R"({"mapElements":[{"name":"barrel")");
    // The editor's player pressed to save, and is told that it did not.
    EXPECT_THAT(told, testing::ElementsAre("not saved"));
    editor.object().destroy();
    const Object* notice = Object::find("Notice(Clone)");
    ASSERT_TRUE(notice);
    EXPECT_THAT(notice->descendant("Body/Message")->component<Text>()->text,
                testing::AllOf(testing::HasSubstr("原来的地图文件保持原样"), testing::HasSubstr(file)));

    // Starts a second level in the same world, without begin, so a repeated notice would be
    // counted beside the first.
    game.object().destroy();
    runFrames();
    startLevel("buildingItems: [$props/barrel]");
    const auto isNotice = [](const Canvas* canvas) { return canvas->object().name() == "Notice(Clone)"; };
    EXPECT_EQ(std::ranges::count_if(Object::findAll<Canvas>(), isNotice), 1) << "the notice comes once";
}

// A full disk, or a folder in the file's place: the editor's player learns that the map was not saved.
TEST_F(MapTest, AMapThatCannotBeWrittenIsNotCalledSaved) {
    GameManager& game = startLevel("buildingItems: [$props/barrel]");
    const std::vector<std::string>& told = answers(build<MapEditor>("MapEditor: {}"));
    // Makes map.json itself a folder, and one that is not empty, so neither writing to the path
    // nor renaming a file over it can succeed.
    files::makeFolders(Application::persistentFolder() + "/map.json/in-the-way");
    game.SaveMap();
    EXPECT_THAT(told, testing::ElementsAre("not saved"));
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("cannot be written")));
}

// The data folder is a file: the level starts all the same, and tells that the map will not be saved.
TEST_F(MapTest, AMapWithoutAFolderIsToldAndNotSaved) {
    files::write(Application::persistentFolder() + "/file", "");
    // The path now runs through a regular file, so no folder can be made there. The changed option
    // takes effect with the begin that follows.
    options.persistentFolder += "/file";
    begin("karnovel");
    GameManager& game = startLevel("buildingItems: [$props/barrel]");
    EXPECT_TRUE(Object::find("Notice(Clone)"));
    const std::vector<std::string>& told = answers(build<MapEditor>("MapEditor: {}"));
    game.SaveMap();
    EXPECT_THAT(told, testing::ElementsAre("not saved"));
}

TEST_F(MapTest, TheFileHoldsShortNumbersOnTheGrid) {
    // Snapping turns 0.124 into 0.1 and -0.076 into -0.1. The text must not show the extra digits
    // that a float such as 0.1 gains when widened to a double.
    const MapData data{{{"arrow", MapEditor::snapped({0.124f, -0.076f}), 1.5f}}};
    EXPECT_EQ(data.toJson(), R"({"mapElements":[{"name":"arrow","position":{"x":0.1,"y":-0.1,"z":0},"delay":1.5}]})");
}

TEST_F(MapTest, EachRegionHidesThePadOfItsNumber) {
    const GameManager& game = startLevel("stonePadChest: $objects/pad_chest");
    ASSERT_EQ(game.stonePadChests.size(), 9u);
    for (const Ref<Object>& chest : game.stonePadChests) {
        // The nine regions are squares of 10 units, numbered up each column in turn. A chest at
        // 25, 5 lies in column 2 and row 0, so it must hold pad 6.
        const int column = static_cast<int>(chest->position().x) / 10;
        const int row = static_cast<int>(chest->position().y) / 10;
        EXPECT_EQ(chest->component<LootContainer>()->lootItems[0]->component<StonePadItem>()->index, 3 * column + row);
    }
}

TEST_F(MapTest, DecorationStaysBetweenTheBorderPoints) {
    const GameManager& game = startLevel("mapBorderTopLeftPoint: TopLeft, mapBorderBottomRightPoint: BottomRight, "
                                         "enableGenerateDecorationTilemap: true, decorationTilemap: Decoration, "
                                         "decorationTiles: [tiles/decor_1]");
    const std::vector<Vec2i> cells = game.decorationTilemap->cells();
    // 45 draws, of which a few may fall on the same cell.
    EXPECT_THAT(cells.size(), testing::AllOf(testing::Gt(35u), testing::Le(45u)));
    // The second pair of parentheses keeps the commas inside the braces from splitting the macro's
    // argument.
    for (const Vec2i cell : cells)
        EXPECT_TRUE((CellBounds{{0, 0}, {30, 30}}.contains(cell)));
}

TEST_F(MapTest, ThePanelShowsAFoundPadOnItsFirstOpeningEvenWithoutAnExploredRegion) {
    // Marks the pad before the page exists, so only the page's first opening can pick it up. No
    // region is explored.
    startLevel("").stonePadsCollected[4] = true;
    build("from: ui/canvas\nchildren: [{name: Page, from: hub/map_page}]");
    runFrames(2);
    std::vector<std::string> pads;
    for (const Image* pad : Object::find("Pads")->componentsInChildren<Image>())
        if (pad->object().active())
            pads.emplace_back(pad->sprite.name());
    ASSERT_EQ(pads.size(), 9u);
    EXPECT_EQ(pads[4], "stone_pad_4");
    EXPECT_EQ(std::ranges::count(pads, "empty_pad"), 8);
}

TEST_F(MapTest, ADraggedPictureKeepsUnderThePointerOnALargerCanvasAndStopsAtItsEdges) {
    // The canvas is drawn at twice its size, so each screen pixel is half a unit of the picture's place.
    for (const bool adaptive : {false, true}) {
        // The text passes through fmt, so YAML braces are doubled and the single pair takes the
        // flag.
        Object& page = build(fmt::format(R"(
from: ui/canvas
Canvas: {{referenceSize: [640, 360]}}
DragDeltaMove: {{viewportObject: Window/Picture, dragScaleRatio: 1, adaptiveViewportSizeScale: {}, keepInParent: true}}
children:
  - name: Window
    Rect: {{size: [400, 300]}}
    children: [{{name: Picture, Rect: {{size: [600, 400]}}}}])",
                                         adaptive));
        runFrames();
        Object& picture = *page.descendant("Window/Picture");
        // Press, move and release each get their own frame, so that the press is seen at the
        // starting point and the whole distance counts as dragging.
        const auto drag = [](Vec2 by) {
            const Vec2 from{640, 360};
            Input::post(InputEvent::mouseMove(from));
            Input::post(InputEvent::keyDown(Key::MouseLeft));
            runFrames();
            Input::post(InputEvent::mouseMove(from + by));
            runFrames();
            Input::post(InputEvent::keyUp(Key::MouseLeft));
            runFrames();
        };
        const float before = picture.position().x;
        drag({40, 0});
        // Under the pointer it moves 40 pixels; else by 40 units, which are 80 pixels.
        EXPECT_NEAR(picture.position().x - before, adaptive ? 40 : 80, 0.01f) << adaptive;
        // The picture is 100 units wider than its window on each side, so it goes no further than that.
        drag({400, 0});
        EXPECT_NEAR(Rect::of(picture).anchoredPosition().x, 100, 0.01f) << adaptive;
        page.destroy();
        runFrames();
    }
}

TEST_F(MapTest, TimedPropsFadeInBatchAfterBatchWithinTheBorders) {
    startLevel("mapBorderTopLeftPoint: TopLeft, mapBorderBottomRightPoint: BottomRight");
    build(R"(
main.MapItemsGenerator:
  buildingItems: [$pickups/blood_bag]
  generateBuildingItemsBorderType: MapBorder
  generateBuildingItemsCount: 2
  generationTimes: 2
  timeSpacingBetweenGenerationMax: 5
  generateBuildingItemsStartBrightness: 0.5
  generateBuildingItemsEndBrightness: 0.5)");
    // Searches anew at each call, since props appear over time.
    const auto props = [] { return Object::findAll<BloodBag>(); };
    // The checks fall at 0.5, 1.5 and 6.5 seconds: before the first batch shows, after it, and
    // after the second, which follows within 5 seconds.
    run(0.5);
    EXPECT_TRUE(props().empty()) << "a prop shows only once its picture has faded in";
    run(1);
    ASSERT_EQ(props().size(), 2u);
    run(5);
    ASSERT_EQ(props().size(), 4u);
    for (const BloodBag* prop : props()) {
        EXPECT_TRUE((Bounds{{0, 0}, {30, 30}}.contains(prop->object().position().xy())));
        // Start and end brightness are both 0.5, so a random choice between them leaves one
        // possible colour.
        EXPECT_EQ(prop->object().componentInChildren<SpriteRenderer>()->color, Color::grey);
    }
}

TEST(ExploredRegionTest, TheMarkedSquareIsCutOffAtTheCorners) {
    ExploredRegion region;
    // The arguments are fractions of a map of 256 by 256 cells. The square reaches 10 cells from
    // its centre and is cut at the border: 0 to 10 here, and 246 to 255 for the opposite corner.
    region.explore({0, 0});
    region.explore({1, 1});
    EXPECT_TRUE(region.isExplored(10, 10) && region.isExplored(246, 246) && region.isExplored(255, 255));
    EXPECT_FALSE(region.isExplored(11, 0) || region.isExplored(245, 255) || region.isExplored(255, 0));
}

} // namespace
} // namespace korvanth
