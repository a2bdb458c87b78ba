#include "engine/render/window_placement.h"

#include <gtest/gtest.h>

namespace korvanth {
namespace {

TEST(WindowPlacementTest, AShapeShrinksToFitTheScreenWithItsTitleBarAndStaysCentred) {
    struct Case {
        Vec2i shape;
        ScreenArea area;
        WindowPlacement expected;
    };
    const Case cases[] = {
        // An upright edition on a wide screen: 1032 of the 1080 lines, with the title bar above it still on screen.
        {{720, 1280}, {{0, 0}, {1920, 1080}}, {{670, 40}, {580, 1032}}},
        // A wide one fits as it is.
        {{1280, 720}, {{0, 0}, {1920, 1080}}, {{320, 196}, {1280, 720}}},
        // On a screen of its own size the frame does not fit, so the window gives up a little.
        {{1280, 720}, {{0, 0}, {1280, 720}}, {{43, 40}, {1194, 672}}},
        // A panel at the top moves the usable area down.
        {{720, 1280}, {{0, 32}, {1280, 688}}, {{460, 72}, {360, 640}}},
    };
    for (const Case& c : cases) {
        const WindowPlacement place = fitWindow(c.shape, c.area);
        EXPECT_EQ(place, c.expected) << place.corner.x << "," << place.corner.y << " " << place.size.x << "x"
                                     << place.size.y;
        EXPECT_GE(place.corner.y - 40, c.area.corner.y);
        EXPECT_LE(place.corner.y + place.size.y, c.area.corner.y + c.area.size.y);
    }
}

} // namespace
} // namespace korvanth
