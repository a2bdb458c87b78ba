/*
 * Checks pictures that are drawn in the background while frames go on. A sprite asked for in a new
 * size gets no surface or the nearest one at hand, and endFrame settles whether the frame lacked
 * something. The last test uses the rasteriser alone, through submit and take.
 */
#include "engine/assets/svg_artwork.h"
#include "engine/render/backend/device.h"
#include "engine/render/backend/picture_cache.h"
#include "engine/render/backend/rasteriser.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace korvanth {
namespace {

class BackgroundPictures : public testing::Test {
protected:
    /// Ends frames until the sprite shows its own pixels at that scale.
    const Picture& awaitOwn(const Artwork& artwork, float scale) {
        for (int frame = 0; frame < 5000; ++frame) {
            const Picture& picture = pictures.sprite(artwork, scale);
            if (picture.surface && picture.surface->size == Vec2i{roundToInt(400 * scale), roundToInt(400 * scale)})
                return picture;
            pictures.endFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        throw std::runtime_error("the background never finished");
    }

    std::unique_ptr<Device> device = makeSoftwareDevice({100, 100});
    Rasteriser background{1};
    // Holds on to the device and the rasteriser, so it is declared after them and destroyed before
    // them.
    PictureCache pictures{*device, &background};
    // Larger than the pages' pictures, so that it gets a surface of its own whose size tells its scale.
    const SvgArtwork disc{"disc", R"(<svg width="400" height="400"><circle cx="200" cy="200" r="190"/></svg>)"};
};

TEST_F(BackgroundPictures, AFirstSightShowsNothingAndHoldsTheFrameUntilItIsDrawn) {
    EXPECT_EQ(pictures.sprite(disc, 1).surface, nullptr);
    pictures.endFrame();
    EXPECT_TRUE(pictures.lastFrameLacking());

    awaitOwn(disc, 1);
    // awaitOwn returns inside the frame that got the picture, so that frame still has to be ended.
    pictures.endFrame();
    EXPECT_FALSE(pictures.lastFrameLacking());
}

TEST_F(BackgroundPictures, TheNearestSizeAtHandStandsInForANewOne) {
    const Surface* small = awaitOwn(disc, 1).surface;
    pictures.endFrame();

    EXPECT_EQ(pictures.sprite(disc, 2).surface, small);
    pictures.endFrame();
    EXPECT_FALSE(pictures.lastFrameLacking());
    EXPECT_NE(awaitOwn(disc, 2).surface, small);
}

TEST(Rasteriser, HandsOutEachResultOnceAndPassesOnWhatAJobThrew) {
    Rasteriser background(2);
    const auto ticket = background.submit([] { return Bitmap({3, 2}); });
    const auto broken = background.submit([]() -> Bitmap { throw std::runtime_error("no pixels"); });
    const auto await = [&](Rasteriser::Ticket which) {
        for (int tries = 0; tries < 5000; ++tries) {
            if (std::optional<Bitmap> result = background.take(which))
                return *result;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Another type than the job's error, so that running out of tries cannot pass for the
        // failure expected below.
        throw std::logic_error("never finished");
    };
    EXPECT_EQ(await(ticket).size, (Vec2i{3, 2}));
    EXPECT_FALSE(background.take(ticket).has_value());
    EXPECT_THAT([&] { await(broken); }, testing::ThrowsMessage<std::runtime_error>("no pixels"));
}

} // namespace
} // namespace korvanth
