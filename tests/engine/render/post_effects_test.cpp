#include "engine/render/effects/post_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace korvanth {
namespace {

/// Large enough that the glow is taken from a halving of the picture and not from the picture itself.
constexpr Vec2i screenSize{640, 360};
/// In steps of a channel. The shortcuts shade the corners by pieces and lay the glow over the vignette's colour
/// instead of beside it, which changes a strong coloured vignette by less than this; a glow or a vignette in the
/// wrong place, or missing, changes far more.
constexpr int unseenGap = 10;
constexpr int plainGap = 50;

constexpr Color ground{0.1f, 0.1f, 0.15f};

/// Draws a bright square on a dark ground, in frames, through one way of laying the effects on.
struct Way {
    explicit Way(Shortcuts shortcuts)
        : device(makeSoftwareDevice(screenSize)), effects(*device, shortcuts), white(device->createSurface({1, 1})) {
        Bitmap pixel({1, 1});
        pixel.pixels[0] = Pixel::of(Color::white);
        device->upload(*white, {}, pixel);
    }

    Bitmap frame(const Grading& grading, Bounds square) {
        effects.begin(grading, ground);
        const auto corner = [&](Vec2 at) { return Vertex{at, Pixel::of(Color::white), {}}; };
        device->drawQuad(*white, Mix::Over,
                         {corner(square.min), corner({square.max.x, square.min.y}), corner(square.max),
                          corner({square.min.x, square.max.y})});
        effects.finish();
        return device->readTarget();
    }

    std::unique_ptr<Device> device;
    PostEffects effects;
    std::unique_ptr<Surface> white;
};

/// The most that a channel of one picture differs from the other.
int largestGap(const Bitmap& a, const Bitmap& b) {
    int gap = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        gap = std::max({gap, std::abs(a.pixels[i].r - b.pixels[i].r), std::abs(a.pixels[i].g - b.pixels[i].g),
                        std::abs(a.pixels[i].b - b.pixels[i].b)});
    return gap;
}

TEST(PostEffects, TheWindowsShortcutsGiveThePictureOfTheExactPassesAFrameLate) {
    const Bounds square{{300, 160}, {340, 200}};
    const Bounds moved{{100, 60}, {140, 100}};
    struct Case {
        const char* name;
        Grading grading;
    };
    const Case cases[] = {
        {"bloom, tint and a coloured vignette",
         {{.intensity = 4, .threshold = 0.5f},
          Color{1, 0.9f, 0.8f},
          {.intensity = 0.6f, .color = Color{0.1f, 0.1f, 0.6f}}}},
        {"bloom and a black vignette", {{.intensity = 4, .threshold = 0.5f}, Color::white, {.intensity = 0.6f}}},
        {"a coloured vignette alone", {{}, Color::white, {.intensity = 1, .color = Color{0.8f, 0.2f, 0}}}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        Way exact(Shortcuts::None);
        Way window(Shortcuts::Unseen);
        const Bitmap first = exact.frame(one.grading, square);
        EXPECT_LE(largestGap(first, window.frame(one.grading, square)), unseenGap);
        // The glow of the frame before is still where the square was, and is gone a frame later.
        const Bitmap later = exact.frame(one.grading, moved);
        const Bitmap lagging = window.frame(one.grading, moved);
        if (one.grading.bloom.intensity > 0) {
            EXPECT_GT(largestGap(later, lagging), plainGap);
        }
        EXPECT_LE(largestGap(later, window.frame(one.grading, moved)), unseenGap);
        EXPECT_GT(largestGap(first, later), plainGap);
    }
}

TEST(PostEffects, TheGlowShowsAroundABrightThingAndTheVignetteInTheCorners) {
    const Grading grading{{.intensity = 4, .threshold = 0.5f}, Color::white, {.intensity = 1, .color = Color::red}};
    for (const Shortcuts shortcuts : {Shortcuts::None, Shortcuts::Unseen}) {
        const Bitmap picture = Way(shortcuts).frame(grading, {{300, 160}, {340, 200}});
        const Color beside = picture.at(350, 180).color();
        EXPECT_GT(std::min({beside.r - ground.r, beside.g - ground.g, beside.b - ground.b}), 0.1f);
        EXPECT_GT(picture.at(0, 0).color().r, 0.5f);
        EXPECT_LT(picture.at(0, 0).color().g, 0.1f);
    }
}

} // namespace
} // namespace korvanth
