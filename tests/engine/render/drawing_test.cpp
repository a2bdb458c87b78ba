/*
 * Draws small scenes and checks the pixels that come out. Objects are mostly built from text,
 * shoot() takes the picture, and pixel() reads it with y counted upwards; the world's origin is at
 * pixel {100, 50} and a unit is 100 pixels. A change to an object shows only in the next picture,
 * so a test shoots again after each one. Sprites, tile maps, clipping, textures, lights and
 * volumes are covered, along with the errors for bad content.
 */
#include "render_fixture.h"

#include "engine/assets/texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap.h"
#include "engine/render/volume.h"

namespace korvanth {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Drawing = RenderFixture;

TEST_F(Drawing, SpritesAreFoundByPathAndBadOnesAreExplained) {
    EXPECT_EQ(Sprite::loadFolder("shapes"), (std::vector{Sprite::load("shapes/disc"), Sprite::load("shapes/flag")}));
    EXPECT_EQ(Sprite::load("shapes/disc").name(), "disc");
    // The misspelt name must give both the place in the text and the nearest name that exists.
    EXPECT_THAT([] { build("{name: A, SpriteRenderer: {sprite: shapes/disk}}"); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("test.yaml:1"), HasSubstr("shapes/disc"))));
    // The stroke-width must not be taken for the missing width.
    write("sprites/sizeless.svg", R"(<svg stroke-width="2" height="2"/>)");
    EXPECT_THAT([] { Sprite::load("sizeless"); }, ThrowsMessage<std::runtime_error>(HasSubstr("a width")));
}

TEST_F(Drawing, OrderIsLayerThenOrderThenDepthThenAge) {
    // In each pair the back object is better placed by a weaker rule: a high order against a
    // layer, a nearer depth against an order. The last pair differs in material too, which must
    // not affect depth order even with a lamp in the scene.
    const std::string behindAndInFront[][2] = {
        {"SpriteRenderer: {sprite: white, sortingOrder: 9}", "SpriteRenderer: {sprite: white, sortingLayer: Effect}"},
        {"position: [0, 0, -5], SpriteRenderer: {sprite: white}", "SpriteRenderer: {sprite: white, sortingOrder: 1}"},
        {"position: [0, 0, 1], SpriteRenderer: {sprite: white, material: Unlit}", "SpriteRenderer: {sprite: white}"},
    };
    build("{name: Lamp, position: [0.8, 0], Light2D: {outerRadius: 0.1}}");
    for (const auto& [behind, inFront] : behindAndInFront) {
        // The front object is built first and so is the older one; if age alone decided, the back
        // one would cover it.
        build<SpriteRenderer>("{name: Front, " + inFront + "}").color = Color::red;
        build("{name: Back, " + behind + "}");
        shoot();
        EXPECT_THAT(pixel(100, 50), LooksLike(Color::red)) << behind;
        // Both are switched off before the next pair, which would otherwise be drawn among them.
        Object::find("Front")->setActive(false);
        Object::find("Back")->setActive(false);
    }
    build("{name: Old, SpriteRenderer: {sprite: white}}");
    build("{name: Young, SpriteRenderer: {sprite: white, color: '#00ff00'}}");
    shoot();
    EXPECT_THAT(pixel(100, 50), LooksLike(Color::green));
}

TEST_F(Drawing, ASpriteStandsUprightOnItsPivotAndMirrorsAboutIt) {
    auto& flag = build<SpriteRenderer>("{name: Flag, SpriteRenderer: {sprite: shapes/flag}}");
    shoot();
    EXPECT_THAT(pixel(105, 65), LooksLike(Color::red));
    EXPECT_THAT(pixel(105, 55), LooksLike(Color::blue));

    flag.flipX = true;
    // Moves the picture alone down by 20 pixels, so the red part goes from y = 65 to 45, while the
    // flip takes x from 105 to 95.
    flag.object().setDrawOffset({0, -0.2f});
    shoot();
    EXPECT_THAT(pixel(95, 45), LooksLike(Color::red));
    EXPECT_NEAR(flag.bounds().min.x, -0.2f, 1e-5);
}

TEST_F(Drawing, ATurnedAndScaledSpriteHasNoDarkFringe) {
    build("{name: Wall, scale: 20, SpriteRenderer: {sprite: white}}");
    build("{name: Disc, scale: 3.3, rotation: 17, SpriteRenderer: {sprite: shapes/disc}}");
    shoot();
    // White on white must stay pure white; any darkness mixed in at the disc's smoothed edge would
    // show up here.
    EXPECT_THAT(picture.pixels, testing::Each(Pixel::of(Color::white)));
}

TEST_F(Drawing, SeeThroughTilesNeitherOverlapNorLeaveSeams) {
    // The odd position and scale put tile edges between pixels. White at 128 of 255 over black
    // gives 128; two tiles on one pixel would give about 192, and a gap something darker.
    build("{name: Map, position: [0.0137, 0.005], scale: 0.73, Tilemap: {color: '#ffffff80', fill: {tiles: white, "
          "size: 20}}}");
    shoot();
    EXPECT_THAT(picture.pixels, testing::Each(Pixel{128, 128, 128, 255}));
}

TEST_F(Drawing, ATileMapIsReadFromRowsAndConvertsCellsBothWays) {
    auto& map =
        build<Tilemap>(R"({name: Map, position: [0.1, 0], Tilemap: {legend: {'#': white, '.': ~}, origin: [-1, 0],
                                                                            rows: "#.?\n# #"}})");
    // The last row of text sits on the origin and rows go up from there. A space and a legend
    // entry of nothing both leave a cell empty, and a sign without an entry does too but is
    // reported by the check.
    EXPECT_EQ(map.cells(), (std::vector<Vec2i>{{-1, 0}, {-1, 1}, {1, 0}}));
    EXPECT_THAT(Tilemap::check(map), testing::ElementsAre(HasSubstr("'?'")));

    map.setTile({-4, 5}, Sprite::load("white"));
    EXPECT_EQ(map.cellBounds().min, (Vec2i{-4, 0}));
    // The upper limit is one past the last tile: the tiles at x = 1 and y = 5 give {2, 6}.
    EXPECT_EQ(map.cellBounds().max, (Vec2i{2, 6}));
    for (int i = -200; i < 200; ++i) {
        // The map's offset of 0.1 has no exact float, so both conversions round. Cells on either
        // side of zero must still come back as themselves.
        ASSERT_EQ(map.worldToCell(map.cellToWorld({i, -i})), (Vec2i{i, -i}));
        ASSERT_EQ(map.worldToCell(map.cellCenter({i, -i})), (Vec2i{i, -i}));
    }
}

TEST_F(Drawing, SlicingKeepsTheBorderAndClipsNest) {
    Painter& painter = display.painter();
    painter.pushClip({{0, 0}, {150, 100}});
    // Wider but lower than the first clip, so what remains is the part common to both, 150 by 60.
    // If it replaced the first, the pixel at x = 150 would be painted.
    painter.pushClip({{0, 0}, {200, 60}});
    painter.drawSliced(Sprite::load("frame"), {{0, 0}, {200, 100}}, 1, {});
    look();
    EXPECT_THAT(pixel(3, 30), LooksLike(Color::red));
    // The border is 4 pixels wide and keeps that width although the sprite is stretched to 200 by
    // 100.
    EXPECT_THAT(pixel(4, 30), LooksLike(Color::blue));
    EXPECT_THAT(pixel(150, 30), LooksLike(Color::black));
    EXPECT_THAT(pixel(30, 60), LooksLike(Color::black));
}

TEST_F(Drawing, ATextureShowsItsPixelsOnceTheyAreApplied) {
    Texture texture(2, 2, Color::blue);
    // Two pixels to a unit make the sprite 1 unit wide, so each texture pixel covers 50 by 50 on
    // screen, from x = 50 on. Pixel {0, 0} is the lower left one.
    build<SpriteRenderer>("{name: Fog, SpriteRenderer: {}}").sprite = Sprite(texture, {0.5f, 0.5f}, 2);
    for (const Color color : {Color::red, Color::green}) {
        texture.setPixel(0, 0, color);
        shoot();
        // Changed but not yet applied, the texture still shows its former colour; in the second
        // round that is the red of the first.
        EXPECT_THAT(pixel(55, 5), testing::Not(LooksLike(color)));
        texture.apply();
        shoot();
        EXPECT_THAT(pixel(55, 5), LooksLike(color));
        EXPECT_THAT(pixel(55, 95), LooksLike(Color::blue));
    }
}

TEST_F(Drawing, LightsAddUpOnNormalThingsOnly) {
    build("{name: Ground, scale: 20, SpriteRenderer: {sprite: white, color: [0.4, 0.4, 0.4]}}");
    build("{name: Sun, Light2D: {kind: Global, intensity: 0.5}}");
    build("{name: Lamp, position: [-0.5, 0.2], Light2D: {color: '#ff0000', innerRadius: 0.2, outerRadius: 0.3}}");
    build("{name: Unlit, position: [0.5, 0], SpriteRenderer: {sprite: white, material: Unlit}}");
    auto& later = build<SpriteRenderer>("{name: Later, position: [-0.5, 0.2], SpriteRenderer: {sprite: white}}");
    later.color = {0.6f, 0.6f, 0.6f};
    shoot();
    // Beyond the lamp's reach only the global light counts: 0.4 * 0.5 = 0.2.
    EXPECT_THAT(pixel(50, 20), LooksLike(Color{0.2f, 0.2f, 0.2f}));
    EXPECT_THAT(pixel(35, 70), LooksLike(Color{0.6f, 0.2f, 0.2f}));
    // Both lights add up before they meet the sprite's colour: 0.6 * (0.5 + 1) = 0.9 for red and
    // 0.6 * 0.5 = 0.3 for the rest. The ground beside it, within the inner radius, gets 0.4 * 1.5
    // = 0.6.
    EXPECT_THAT(pixel(50, 70), LooksLike(Color{0.9f, 0.3f, 0.3f}));
    EXPECT_THAT(pixel(150, 50), LooksLike(Color::white));
}

TEST_F(Drawing, BloomFollowsItsSharedProfileAndVolumesBlendByWeight) {
    write("profiles/glow.yaml", "bloom: {intensity: 0}");
    write("profiles/hurt.yaml", "{tint: '#00ffff', vignette: {intensity: 1, color: '#ff0000'}}");
    build("{name: Bright, SpriteRenderer: {sprite: white}}");
    build("{name: Dull, position: [0.6, 0], SpriteRenderer: {sprite: white, color: [0.5, 0.5, 0.5]}}");
    build("{name: Glow, Volume: {profile: glow}}");
    shoot();
    EXPECT_THAT(pixel(113, 50), LooksLike(Color::black));

    // Loading by name again gives the same profile that the volume in the scene uses, so the
    // change shows without touching that volume.
    VolumeProfile::load("glow").setBloomIntensity(6);
    shoot();
    EXPECT_GT(pixel(113, 50).r, 0.1f);
    // As far from the dull square as the glowing pixel is from the bright one, but a half-bright
    // sprite gives off no glow.
    EXPECT_THAT(pixel(173, 50), LooksLike(Color::black));

    // The glow is turned off first, so that the colours below come from the second volume alone.
    VolumeProfile::load("glow").setBloomIntensity(0);
    build("{name: Hurt, Volume: {profile: hurt, weight: 0.5}}");
    shoot();
    // At half weight the tint takes away half of the red only. In the corner the vignette puts
    // half of its own red over black.
    EXPECT_THAT(pixel(100, 50), LooksLike(Color{0.5f, 1, 1}));
    EXPECT_THAT(pixel(0, 0), LooksLike(Color{0.5f, 0, 0}));
}

TEST_F(Drawing, APictureThatCannotBeWrittenIsAnError) {
    EXPECT_THAT([this] { display.savePicture("/no/such/folder/a.png"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("a.png")));
}

} // namespace
} // namespace korvanth
