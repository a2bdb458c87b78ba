/*
 * Draws tilemaps twice, once cell by cell and once through the cache's pages, and accepts the
 * pages when no channel differs by more than a rounding step. A frame through the cache is
 * prepare, which tells how many drawables from the front of the queue it takes over, then a clear
 * of the screen, then draw. A new or changed queue is refused for one frame, so the tests expect 0
 * first and a count after it.
 */
#include "engine/render/ground_cache.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap.h"
#include "render_fixture.h"

namespace korvanth {
namespace {

/// In steps of a channel: a page laid over the background rounds once more than tiles drawn straight onto it.
constexpr int roundingGap = 1;
/// More pages than a test's view shows.
constexpr int unpaced = 16;

class GroundCacheTest : public RenderFixture {
protected:
    GroundCacheTest() {
        writeSprite("half", "", R"(<rect width="20" height="10" fill="#f80"/>)");
        // The map lies 1.3 pixels to the side of the origin and its cells are 17 pixels wide, so
        // cell edges fall between whole pixels.
        map = &build<Tilemap>(R"({name: Map, position: [0.013, -0.02], Tilemap: {cellSize: [0.17, 0.17],
                                  legend: {'#': white, '/': shapes/flag, 'o': shapes/disc, '-': half, '.': ~},
                                  rows: "#/o-.#/\n.o#-/o#\n-#./o-#\n/o#-.#o"}})");
        map->color = Color{0.6f, 0.9f, 0.7f};
    }

    View view() const {
        const Affine toScreen = Camera::main()->drawingTransform();
        // The screen's corners go back through the inverse to give the part of the world in sight:
        // 200 by 100 pixels become 2 by 1 units.
        return {toScreen, toScreen.inverse().bounds({{}, toVec2(screenSize)})};
    }

    Bitmap direct(std::span<Drawable* const> drawables) {
        Device& device = display.painter().device();
        device.setTarget(nullptr);
        device.clear(Pixel::of(background));
        for (Drawable* drawable : drawables)
            drawable->draw(display.painter(), view());
        return device.readTarget();
    }

    /// Null where the cache leaves its drawables to the caller.
    std::optional<Bitmap> paged(std::span<Drawable* const> drawables, std::size_t expected) {
        Device& device = display.painter().device();
        const std::size_t paged = cache.prepare(drawables, display.painter(), view());
        EXPECT_EQ(paged, expected);
        if (paged == 0)
            return std::nullopt;
        // Set after prepare, so that the clear and the pages reach the screen whatever target
        // prepare leaves behind.
        device.setTarget(nullptr);
        device.clear(Pixel::of(background));
        cache.draw(view());
        return device.readTarget();
    }

    // Reads b at the indices of a, so both pictures need the same size. Alpha is not compared.
    static int largestGap(const Bitmap& a, const Bitmap& b) {
        int gap = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i)
            gap = std::max({gap, std::abs(a.pixels[i].r - b.pixels[i].r), std::abs(a.pixels[i].g - b.pixels[i].g),
                            std::abs(a.pixels[i].b - b.pixels[i].b)});
        return gap;
    }

    static constexpr Color background{0.2f, 0.1f, 0.3f};
    Tilemap* map = nullptr;
    // The display belongs to the base class, so its device exists before the cache and outlives
    // it.
    GroundCache cache{display.painter().device(), unpaced};
};

// The camera shows the world's origin in the middle of the screen, where four pages meet, and then moves; the scale is
// 100 pixels to a unit. Where it stands between whole pixels, the pages show what it would see from the nearest.
TEST_F(GroundCacheTest, PagesShowWhatTheCellsDrawWhereverTheCameraStands) {
    std::vector<Drawable*> maps{map};
    EXPECT_FALSE(paged(maps, 0)) << "a map is drawn straight while it is new";
    // The last place is 0.4 and 0.31 pixels off the origin, which rounds to none. At 5.12 the view
    // begins at 4.12, far from the map, and the cache still takes the map over.
    const std::pair<Vec2, Vec2> placeAndNearestWhole[] = {
        {{}, {}}, {{0.37f, -0.21f}, {0.37f, -0.21f}}, {{5.12f, 5.12f}, {5.12f, 5.12f}}, {{-0.004f, 0.0031f}, {}}};
    for (const auto& [place, whole] : placeAndNearestWhole) {
        cameraObject->moveTo(place);
        const std::optional<Bitmap> pages = paged(maps, 1);
        ASSERT_TRUE(pages);
        cameraObject->moveTo(whole);
        EXPECT_LE(largestGap(*pages, direct(maps)), roundingGap) << place.x << " " << place.y;
    }
    EXPECT_GE(cache.pageCount(), 4u);
}

TEST_F(GroundCacheTest, ACellThatChangesIsDrawnStraightAndThenPagedAnew) {
    std::vector<Drawable*> maps{map};
    // The first frame notes the map and the second pages it; without both, the refusal below could
    // be that of a new map.
    paged(maps, 0);
    paged(maps, 1);
    map->setTile({0, 0}, Sprite::load("shapes/flag"));
    map->setTile({1, 1}, {});
    EXPECT_FALSE(paged(maps, 0));
    const std::optional<Bitmap> pages = paged(maps, 1);
    ASSERT_TRUE(pages);
    EXPECT_LE(largestGap(*pages, direct(maps)), roundingGap);

    // The changes add up, and each costs one frame drawn straight. A size of 0.7 makes the scale
    // about 71 pixels to a unit, so pages made for 100 no longer fit.
    for (const auto& change : std::initializer_list<std::function<void()>>{
             [&] { map->color = Color::red; },
             [&] {
                 map->object().moveTo({0.5f, 0});
             },
             [&] { cameraObject->component<Camera>()->orthographicSize = 0.7f; },
         }) {
        change();
        EXPECT_FALSE(paged(maps, 0));
        ASSERT_TRUE(paged(maps, 1));
        EXPECT_LE(largestGap(*paged(maps, 1), direct(maps)), roundingGap);
    }
}

// The view meets four pages at the world's origin, and a new map's first frame only notes it.
TEST_F(GroundCacheTest, ANewViewsPagesComeAFewInEachFrame) {
    GroundCache paced{display.painter().device()};
    const std::vector<Drawable*> maps{map};
    std::vector<std::size_t> paged;
    for (int frame = 0; frame < 4; ++frame) {
        paged.push_back(paced.prepare(maps, display.painter(), view()));
        EXPECT_LE(paced.pageCount(), std::size_t(frame) * GroundCache::pagesPerFrame);
    }
    // The second 0 is a frame in which the four pages are not all there yet, so the caller still
    // draws the whole map.
    EXPECT_EQ(paged, (std::vector<std::size_t>{0, 0, 1, 1}));
    EXPECT_EQ(paced.pageCount(), 4u);
}

TEST_F(GroundCacheTest, OnlyTheNormalTilemapsInFrontArePaged) {
    auto& second = build<Tilemap>("{name: Second, Tilemap: {fill: {tiles: half, size: 3}}}");
    auto& sprite = build<SpriteRenderer>("{name: Sprite, SpriteRenderer: {sprite: white}}");
    auto& additive = build<Tilemap>("{name: Glowing, Tilemap: {material: Additive, fill: {tiles: half, size: 3}}}");
    const std::vector<Drawable*> cases[] = {{map, &second, &sprite, map}, {map, &additive, &second}};
    for (const auto& queue : cases) {
        paged(queue, 0);
        // The count stops at the first drawable that cannot be paged: 2 before the sprite,
        // although a map follows it, and 1 before the additive map.
        const std::optional<Bitmap> pages = paged(queue, 2 - (queue[1] == &additive));
        ASSERT_TRUE(pages);
        const std::size_t count = queue[1] == &additive ? 1 : 2;
        EXPECT_LE(largestGap(*pages, direct({queue.begin(), queue.begin() + std::ptrdiff_t(count)})), roundingGap);
    }
}

} // namespace
} // namespace korvanth
