/*
 * Checks how anchors, margins, offsets and sizes become places on the screen. Tests put a YAML
 * list on the canvas with show, then compare world bounds or canvas units with numbers worked out
 * by hand. Changes to the screen or to a grid's children need a frame before the result is read.
 */
#include "widget_test.h"

#include "engine/widgets/text.h"

namespace korvanth {
namespace {

using RectTest = WidgetTest;

TEST_F(RectTest, AnchorsFollowTheScreenAndTheReferenceSizeAlwaysFits) {
    show(R"(
- {name: Corner, Rect: {anchor: TopLeft, position: [20, -20], size: [200, 40]}}
- name: Group
  active: false
  children:
    - {name: Sheet, Rect: {anchor: Stretch, margin: [1, 2, 3, 4]}}
)");
    // The canvas measures 1280 by 720, so the corner's top edge is at 720 - 20 = 700 and its
    // bottom at 660. Sheet has bounds even though its group is inactive.
    EXPECT_THAT(get("Corner").worldBounds().min, IsAt(20, 660));
    EXPECT_THAT(get("Sheet").worldBounds().min, IsAt(1, 4));
    EXPECT_THAT(get("Sheet").worldBounds().max, IsAt(1277, 718));

    // 1440 / 720 gives a scale of 2: world places double, while anchored positions and sizes stay
    // in canvas units.
    Screen::resize({3000, 1440});
    runFrames();
    EXPECT_THAT(get("Corner").worldBounds().min, IsAt(40, 1320));
    EXPECT_THAT(get("Corner").anchoredPosition(), IsAt(20, -20));
    EXPECT_THAT(get("Sheet").size(), IsAt(1496, 714));

    // Here the scale is a half: the canvas becomes 720 by 1600, less the margins.
    Screen::resize({360, 800});
    runFrames();
    EXPECT_THAT(get("Sheet").size(), IsAt(716, 1594));
}

TEST_F(RectTest, MovingReparentingAndCopyingKeepThePlaceThatWasAskedFor) {
    show(R"(
- {name: Box, Rect: {size: [200, 100]}}
- {name: Pin, Rect: {anchor: BottomLeft, position: [5, 5], size: [10, 10]}}
)");
    Rect& pin = get("Pin");
    Object& box = get("Box").object();
    pin.object().moveTo({30, 40});
    EXPECT_THAT(pin.anchoredPosition(), IsAt(30, 40));

    // The box's lower left corner is at 540, 310, so a copy that keeps its anchored 30, 40 lands
    // at 570, 350.
    EXPECT_THAT(instantiate(pin.object(), &box).position(), IsAt(570, 350));
    EXPECT_THAT(instantiate(pin.object(), {7, 8, 0}, 0, &box).position(), IsAt(7, 8));

    pin.object().setParent(&box, false);
    EXPECT_THAT(pin.object().position(), IsAt(570, 350));
    // Without the false argument the world place is kept and the anchored position changes
    // instead.
    pin.object().setParent(canvas);
    EXPECT_THAT(pin.object().position(), IsAt(570, 350));
    EXPECT_THAT(pin.anchoredPosition(), IsAt(570, 350));
}

TEST_F(RectTest, OffsetsAndSizesHoldOnStretchedAndFixedAxesAlike) {
    show("- {name: Strip, Rect: {anchor: StretchTop}}");
    Rect& strip = get("Strip");
    strip.setOffsets({10, -50}, {-30, -20});
    EXPECT_THAT(strip.worldBounds().min, IsAt(10, 670));
    EXPECT_THAT(strip.worldBounds().max, IsAt(1250, 700));
    // The width shrinks about its centre, 630 - 500 = 130, but the height keeps its top edge at
    // -20.
    strip.setSize({1000, 10});
    EXPECT_THAT(strip.offsetMin(), IsAt(130, -30));
    EXPECT_THAT(strip.offsetMax(), IsAt(-150, -20));
}

TEST_F(RectTest, AGridWrapsFitsItsHeightAndClosesUpOverHiddenChildren) {
    show(R"(
- name: Grid
  Rect: {anchor: TopLeft, size: [230, 0]}
  Layout: {kind: Grid, spacing: 10, padding: 5, alignment: TopLeft, fitSize: true}
  children: [{name: A, Rect: {}}, {name: B, Rect: {pivot: [0, 0]}}, {name: C, Rect: {}}]
)");
    // Cells are 100 wide: 5 + 100 + 10 + 50 = 165. A third would pass 230, so C wraps.
    EXPECT_THAT(centerOf("B"), IsAt(165, 665));
    EXPECT_THAT(centerOf("C"), IsAt(55, 555));
    EXPECT_THAT(get("Grid").size(), IsAt(230, 220));
    get("A").object().setActive(false);
    runFrames();
    EXPECT_THAT(centerOf("C"), IsAt(165, 665));
    EXPECT_THAT(get("Grid").size(), IsAt(230, 110));
}

TEST_F(RectTest, ALongTextShrinksToItsRectangleAndGrowsBack) {
    show("- {name: Label, from: ui/label, Text: {text: 一段很长很长的说明文字，一行放不下}}");
    Text& label = get<Text>("Label");
    EXPECT_LT(label.fittedStyle().fontSize, 24);
    EXPECT_LE(label.layout().size().y, label.rect().size().y);
    label.text = "短";
    EXPECT_EQ(label.fittedStyle().fontSize, 24);
}

} // namespace
} // namespace korvanth
