/*
 * Tests small interface helpers one by one: grid placement, the bounce, tabs, list borders,
 * polygon hits and cycling text. The tab test clicks through the full level, while the others
 * build a bare object or call a static function directly.
 */
#include "engine/widgets/button.h"
#include "ui/ui_test.h"
#include "ui/widgets/flourishes.h"
#include "ui/widgets/image_plus.h"
#include "ui/widgets/layout_util.h"
#include "ui/widgets/selection_looks.h"

namespace korvanth {
namespace {

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, AGridIsCentredWithoutItsPaddingAlongY) {
    std::vector<Object*> cells;
    for (int i = 0; i < 6; ++i)
        cells.push_back(&build("Rect: {size: [100, 50]}"));
    const auto placeOf = [&](std::size_t cell) { return Rect::of(*cells[cell]).anchoredPosition(); };

    // Two rows of three cells, with steps of 110 and 60. Along x the padding counts, giving -110,
    // 0 and 110. Along y only the cells' 100 is centred, so the rows stand at 25 and -35 instead
    // of 30 and -30. Without centring, the last of three rows of two lies at 50 + 110 = 160 and
    // -25 - 120 = -145.
    LayoutUtil::gridLayout(cells, 2, 3, 10, true, true);
    EXPECT_EQ(placeOf(0), (Vec2{-110, 25}));
    EXPECT_EQ(placeOf(1), (Vec2{0, 25}));
    EXPECT_EQ(placeOf(5), (Vec2{110, -35}));
    LayoutUtil::gridLayout(cells, 3, 2, 10, false, false);
    EXPECT_EQ(placeOf(5), (Vec2{160, -145}));
}

TEST_F(WidgetsTest, ABounceCountsItsStrokesInThirtieths) {
    const Object& bouncing = build("SizeBounce: {maxSizeRatio: 2, minSizeRatio: 0.5}");
    int frame = 0;
    for (const auto& [until, height] : {std::pair{15, 1.5f}, {17, 1.5f}, {18, 1.9f}, {45, 0.75f}, {75, 1.5f}}) {
        // The table holds frames counted from the start, so each turn runs just the difference:
        // 15, 2, 1, 27 and 30. The height is the same at 15 and 17 because it changes in steps,
        // not with every frame.
        runFrames(until - std::exchange(frame, until));
        EXPECT_FLOAT_EQ(bouncing.localScale().y, height) << until;
    }
}

TEST_F(WidgetsTest, ATabShowsItsOwnPageAndMarkerAlone) {
    startLevel().OpenMenu();
    run(0.3f);
    // The second click lands on the tab that is already open, which must stay open and not toggle.
    for (const bool help : {true, true, false}) {
        click(part(help ? "HelpTab" : "StatusTab"));
        EXPECT_EQ(shows("HelpPage"), help);
        EXPECT_EQ(shows("HelpTab/Marker"), help);
        EXPECT_EQ(shows("StatusPage"), !help);
        EXPECT_EQ(shows("StatusTab/Marker"), !help);
    }
}

TEST_F(WidgetsTest, OnlyTheItemClickedLastHasABorder) {
    const std::string item = "Button: {}, ListViewItem: {}, UIBorder: {clickToShowBorder: true}";
    const Object& list = build(
        fmt::format("{{ListView: {{characters: [A, B]}}, children: [{{name: A, {0}}}, {{name: B, {0}}}]}}", item));
    runFrames();
    for (const Object* clicked : list.children()) {
        clicked->component<Button>()->onClick();
        for (const Object* each : list.children())
            EXPECT_EQ(each->component<UIBorder>()->enabledBorder(), each == clicked);
    }
}

TEST_F(WidgetsTest, APolygonsNotchIsOutside) {
    // The notch's tip is at (2, 2), so (1, 2) lies in the gap. At y = 1 the lower arm reaches from
    // x = 1 to x = 2 and holds (1.5, 1).
    const std::vector<Vec2> arrow{{0, 0}, {4, 2}, {0, 4}, {2, 2}};
    for (const auto& [point, inside] :
         {std::pair{Vec2{3, 2}, true}, {{1, 2}, false}, {{5, 2}, false}, {{1.5f, 1}, true}})
        EXPECT_EQ(ImagePlus::ContainsPoint(arrow, point), inside) << point.x << " " << point.y;
}

TEST_F(WidgetsTest, ATextCyclesThroughWholeCharacters) {
    const Text& text = build<Text>("{Text: {}, ChangeText: {fullText: 甲乙丙, index: 1}}");
    std::string seen;
    // The looks fall at 0.06, 0.19, 0.32 and 0.45 s, and each meets a new character, with a wrap
    // after the third. Each takes three bytes in UTF-8, so stepping by bytes would cut them apart.
    for (const float wait : {0.06f, 0.13f, 0.13f, 0.13f}) {
        run(wait);
        seen += text.text;
    }
    EXPECT_EQ(seen, "乙丙甲乙");
}

} // namespace
} // namespace korvanth
