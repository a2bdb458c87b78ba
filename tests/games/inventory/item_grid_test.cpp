/*
 * Exercises the inventory grid together with its item database, its views and its XML save file.
 * Tests fill the grid with apples, which stack up to 99, or helmets, which take a place each, and
 * compare the stack sizes in list order. The later tests damage the save, the item resource or the
 * tooltip file and reopen the scene or load again. They expect a clear error and an inventory,
 * file or database that is not left half changed.
 */
#include "games/inventory/item_grid.h"

#include "engine/system/text.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "games/inventory/data_loader.h"
#include "games/inventory/item_data_controller.h"
#include "games/inventory/view/drag.h"
#include "games/inventory/view/item.h"
#include "games/inventory/workshop_test.h"
#include "games/inventory/xml.h"

namespace korvanth::InventorySystem {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr int apple = ItemBag::appleId;
constexpr int helmet = 4;

class InventoryTest : public WorkshopTest {
protected:
    InventoryTest() { open("Inventory"); }

    static ItemGrid& grid() { return *ItemGrid::Instance; }
    static const ItemDataController& database() { return *ItemDataController::Instance; }
    // This is the file that Save adds to and loadLatest reads, so tests damage it by writing here.
    static std::string savePath() { return Application::dataFolder() + "/test.xml"; }

    // Replaces the whole inventory with one stack of apples for each size, in that order. The
    // stacks are copies of the database entry with their own count. The page is shown afterwards
    // so that views exist for tests that look items up by grid index.
    static void holdApples(const std::vector<int>& sizes) {
        std::vector<ItemData> stacks;
        for (const int size : sizes)
            stacks.emplace_back(database().FindItemDataWithId(apple)).num = size;
        grid().Load(stacks);
        grid().ShowItems(ItemType::Item, 1);
    }

    static std::vector<int> sizes() {
        std::vector<int> result;
        for (const Stack& stack : grid().AllItemData())
            result.push_back(stack->num);
        return result;
    }
};

TEST_F(InventoryTest, AddingTopsUpStacksBeforeItOpensNewOnes) {
    // Adding 10 to {95} puts 4 on the old stack and 6 on a new one. An empty bag with room for two
    // stacks takes 198 of 250 and returns 52. With {1} in such a bag there is room for 98 + 99 =
    // 197, and the 250 are refused as a whole. A bag already at its capacity of 1 takes nothing,
    // though its stack is not full. The INT_MAX case would overflow if it were added to the 1
    // before being checked.
    const struct {
        int capacity;
        std::vector<int> before;
        int added;
        std::vector<int> after;
        int left;
    } cases[] = {{9, {95}, 10, {99, 6}, 0},      {9, {98, 98}, 1, {99, 98}, 0}, {9, {}, 250, {99, 99, 52}, 0},
                 {2, {}, 250, {99, 99}, 52},     {2, {1}, 250, {1}, 250},       {1, {1}, 1, {1}, 1},
                 {2, {1}, INT_MAX, {1}, INT_MAX}};
    for (const auto& [capacity, before, added, after, left] : cases) {
        grid().equipBag->count = capacity;
        holdApples(before);
        EXPECT_EQ(grid().AddItem(apple, added).num, left);
        EXPECT_EQ(sizes(), after);
        EXPECT_EQ(grid().equipBag->fieldCount, std::ssize(after));
    }
    // The definition in the database must keep its own count, or every later stack made from it
    // would start wrong.
    EXPECT_EQ(database().FindItemDataWithId(apple).num, 1);
}

TEST_F(InventoryTest, UsingUpAStackGoesOnToTheNext) {
    holdApples({1, 2});
    // The first use empties the stack of 1, which leaves the list, so the count falls from 3 to 2
    // and the next use draws on the other stack.
    EXPECT_TRUE(grid().use(apple));
    EXPECT_EQ(grid().count(apple), 2);
    EXPECT_TRUE(grid().use(apple) && grid().use(apple));
    EXPECT_FALSE(grid().use(apple));
    EXPECT_THAT(sizes(), IsEmpty());
}

TEST_F(InventoryTest, AnEmptiedFirstStackGivesNothing) {
    holdApples({1, 2});
    // Setting a count to 0 keeps the stack in the list, unlike using it up. The use then meets
    // this empty stack first and fails without going on to the 2 behind it.
    grid().ChangeItemSumByDataID(0, 0);
    EXPECT_FALSE(grid().use(apple));
    EXPECT_EQ(sizes(), std::vector<int>({0, 2}));
}

TEST_F(InventoryTest, PositionsOutsideTheListChangeNothing) {
    holdApples({5, 6});
    // With two stacks the valid positions are 0 and 1, so these lie just outside on either side.
    for (const int position : {-1, 2}) {
        EXPECT_FALSE(grid().RemoveItem(position) || grid().RemoveItem(position, 1));
        grid().SwapItemDataByDataID(0, position);
        grid().ChangeItemSumByDataID(position, 9);
    }
    EXPECT_THAT(sizes(), ElementsAre(5, 6));
}

TEST_F(InventoryTest, AMergeUsesTheCountsOfTheMomentAndNotThoseShown) {
    holdApples({30, 10});
    // The views are not shown again after this change, so they may still stand for the 10 of
    // before.
    grid().ChangeItemSumByDataID(1, 80);
    // Stands in for a drag: the first item is released while the second is the target. 30 + 80 =
    // 110 fills the target to 99 and leaves 11 behind. A merge with the old 10 would have made a
    // single stack of 40.
    DragItem::Instance->prevTarget = grid().FindItemByGridIndex(1);
    grid().FindItemByGridIndex(0)->onPointerUp({});
    EXPECT_THAT(sizes(), ElementsAre(11, 99));
    EXPECT_EQ(grid().FindItemByGridIndex(0)->ToItemData().num, 11);
}

TEST_F(InventoryTest, RemovingTheOnlyStackOfTheLastPageTurnsBack) {
    // Helmets do not stack, so 36 of them fill the 35 places of the first page and put one on the
    // second.
    grid().AddItem(helmet, 36);
    grid().NextPage();
    ASSERT_EQ(grid().page, 2);
    // Positions count through all pages from 0, so 35 is the helmet alone on page 2.
    grid().RemoveItem(35);
    EXPECT_EQ(grid().page, 1);
}

TEST_F(InventoryTest, SavesAppendBlocksThatLoadBackWithTheirTexts) {
    grid().AddItem(helmet, 1);
    grid().Save();
    grid().AddItem(apple, 7);
    grid().Save();
    // Each save adds a block and keeps the earlier ones. The second block holds helmet and apples,
    // since both were in the bag by then.
    EXPECT_EQ(XmlElement::parse(files::read(savePath())).children.size(), 2u);
    EXPECT_THAT(files::read(savePath()), HasSubstr(R"(<item dataID="0000" id="0004">)"));

    // Reopening drops the inventory in memory, so what follows can only come from the last block
    // of the file.
    open("Inventory");
    grid().loadLatest();
    ASSERT_THAT(sizes(), ElementsAre(1, 7));
    EXPECT_EQ(grid().stackAt(0)->equipmentType, EquipmentType::Head);
    EXPECT_EQ(grid().stackAt(0)->tooltip.level, ItemLevel::Blue);
    EXPECT_EQ(grid().stackAt(1)->tooltip.name, "苹果");
}

TEST_F(InventoryTest, AFaultySaveLeavesTheInventoryAsItWas) {
    grid().AddItem(apple, 7);
    grid().AddItem(helmet, 1);
    grid().Save();
    const std::string sound = files::read(savePath());
    // The bag now differs from the saved one, so a load that got partway before failing would
    // show.
    holdApples({3});
    // Each entry is the text to replace, its replacement and a part of the expected message. The
    // faults are cut into the sound text one at a time, so none hides another.
    const std::array<const char*, 3> faults[] = {{"</saves>", "", "malformed XML"},
                                                 {"</saves>", "</saves><more/>", "malformed XML"},
                                                 {">Equipment<", ">Hat<", "Can't convert this string to ItemType!"},
                                                 {">Blue<", ">Teal<", "Can't convert this string to ItemLevel!"},
                                                 {">Head<", ">Ear<", "Can't convert this string to EquipmenType!"},
                                                 {">False<", ">No<", "neither true nor false"},
                                                 {">7<", ">0<", "below 1"},
                                                 {" id=", " di=", "no attribute id"},
                                                 {"<equipmentType>Head</equipmentType>", "", "child elements"}};
    for (const auto& [good, bad, complaint] : faults) {
        files::write(savePath(), replaceAll(sound, good, bad));
        EXPECT_THAT([] { grid().loadLatest(); }, ThrowsMessage<std::exception>(HasSubstr(complaint)));
        EXPECT_THAT(sizes(), ElementsAre(3));
    }
}

TEST_F(InventoryTest, SavingNeedsASoundDocument) {
    // An unclosed root is malformed. Save reads the document before adding to it and must leave a
    // text it can't parse untouched.
    files::write(savePath(), "<saves>");
    EXPECT_ANY_THROW(grid().Save());
    EXPECT_EQ(files::read(savePath()), "<saves>");
    // The player, who sees no log, is told so in the window.
    runFrames();
    const auto titled = [](const Object* shown) {
        const Object* title = shown->descendant("Body/Title");
        return title && title->component<Text>()->text == "背包无法保存";
    };
    // The window is found by its title under any canvas, so the test does not depend on where it
    // is attached.
    EXPECT_TRUE(
        std::ranges::any_of(Object::findAll<Canvas>(), [&](Canvas* shown) { return titled(&shown->object()); }));
    // A missing document is an error as well, and Save does not start a new one in its place.
    files::remove(savePath());
    EXPECT_ANY_THROW(grid().Save());
    EXPECT_FALSE(files::exists(savePath()));
}

TEST_F(InventoryTest, ADocumentNestedTooDeeplyIsNeitherLoadedNorGrown) {
    // Written back indented, this document once took hundreds of megabytes.
    constexpr int depth = 20000;
    // Indentation grows with the square of the depth: at a single space a level, 20000 opening and
    // 20000 closing tags already need about 400 million spaces.
    std::string deep = "<saves>";
    for (int i = 0; i < depth; ++i)
        deep += "<a>";
    for (int i = 0; i < depth; ++i)
        deep += "</a>";
    deep += "</saves>";
    files::write(savePath(), deep);
    grid().AddItem(apple, 7);

    EXPECT_THAT([] { grid().Save(); }, ThrowsMessage<std::exception>(HasSubstr("nested too deeply")));
    EXPECT_THAT([] { grid().loadLatest(); }, ThrowsMessage<std::exception>(HasSubstr("nested too deeply")));
    EXPECT_EQ(files::read(savePath()), deep);
    EXPECT_THAT(sizes(), ElementsAre(7));
}

TEST_F(InventoryTest, ADocumentIsNotGrownBeyondWhatCanBeReadBack) {
    grid().AddItem(apple, 7);
    // A text just within the limit of what is read.
    const std::string full = "<saves>" + std::string((std::size_t{16} << 20) - 32, 'x') + "</saves>";
    // The two tags add 15 characters, which leaves the text 17 short of 16 MiB. It can still be
    // read, but no saved block fits in that gap.
    files::write(savePath(), full);

    EXPECT_THAT([] { grid().Save(); }, ThrowsMessage<std::exception>(HasSubstr("would grow beyond")));
    EXPECT_EQ(files::read(savePath()), full);
    EXPECT_NO_THROW(grid().loadLatest());
}

TEST_F(InventoryTest, ADataFolderThatLinksElsewhereIsNotWrittenThrough) {
    const files::TemporaryFolder elsewhere;
    const std::string data = Application::dataFolder();
    files::write(savePath(), "<saves/>");
    // The folder makes way so that the data folder can be moved to its path; the link then takes
    // the old place of the data folder.
    files::remove(elsewhere.path());
    std::filesystem::rename(data, elsewhere.path());
    std::filesystem::create_directory_symlink(elsewhere.path(), data);
    grid().AddItem(apple, 7);

    EXPECT_THAT([] { grid().Save(); }, ThrowsMessage<std::exception>(HasSubstr("\"data\" is a link")));
    EXPECT_THAT([] { grid().loadLatest(); }, ThrowsMessage<std::exception>(HasSubstr("\"data\" is a link")));
    // Read at its real path, the document shows that the refused save did not reach it through the
    // link.
    EXPECT_EQ(files::read(elsewhere.path() + "/test.xml"), "<saves/>");
}

TEST_F(InventoryTest, AFaultyDatabaseHoldsNoDefinitions) {
    const std::string sound = xml::readResource("ItemMes_Items");
    const std::array<const char*, 3> faults[] = {{"</ItemMes>", "", "malformed XML"},
                                                 {"ItemMes>", "Items>", "root element"},
                                                 {"\"item\"", "\"thing\"", "Can't convert this string to ItemType!"},
                                                 {">20<", ">0<", "below 1"}};
    for (const auto& [good, bad, complaint] : faults) {
        // Every pass starts again from the sound text and replaces the same overlay, so the faults
        // don't add up.
        overlay("resources/ItemMes_Items.xml", replaceAll(sound, good, bad));
        open("Inventory");
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(complaint)));
        // A fault in a single item empties the whole database; the items before it are not kept.
        EXPECT_THAT(database().WeaponsData(), IsEmpty());
    }
}

TEST_F(InventoryTest, TooltipsPairByPositionAndMustBeSound) {
    const std::string path = PathController::CHN::CHS::ItemTooltipSaveFile();
    // Renumbering one entry takes the tooltip from the apple alone. The charger keeps its own, so
    // a mismatch does not shift the other pairs.
    files::write(path, replaceAll(files::read(path), "\"1004\"", "\"1005\""));
    open("Inventory");
    EXPECT_TRUE(database().FindItemDataWithId(apple).tooltip.IsNullOrEmpty());
    EXPECT_EQ(database().FindItemDataWithId(ItemBag::chargerId).tooltip.name, "电池");
    EXPECT_THAT([] { database().FindItemDataWithId(2500); },
                ThrowsMessage<std::exception>(HasSubstr("Can't Find id = 2500's item mes")));

    // The item resource is sound here, but a tooltip file that can't be parsed leaves the database
    // without definitions too.
    files::write(path, "<TooltipData>");
    open("Inventory");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("malformed XML")));
    EXPECT_THAT(database().WeaponsData(), IsEmpty());
}

} // namespace
} // namespace korvanth::InventorySystem
