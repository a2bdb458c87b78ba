#include "engine/render/backend/device.h"
#include "engine/system/files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fmt/core.h>
#include <thread>

namespace korvanth {
namespace {

/// A virtual screen of its own, so that the window's device can be tried anywhere.
class VirtualScreen {
public:
    VirtualScreen() {
        const std::string display = folder_.path() + "/display";
        std::system(fmt::format("Xvfb -displayfd 3 -screen 0 320x240x24 -nolisten tcp 3>'{0}' >/dev/null 2>&1 & "
                                "echo $! >'{1}/pid'",
                                display, folder_.path())
                        .c_str());
        for (int wait = 0; wait < 200 && number_.empty(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (files::exists(display))
                number_ = files::read(display);
        }
        while (!number_.empty() && std::isspace(static_cast<unsigned char>(number_.back())))
            number_.pop_back();
        for (const auto& [name, value] :
             {std::pair{"DISPLAY", ":" + number_}, std::pair{"SDL_VIDEODRIVER", std::string("x11")}}) {
            if (const char* old = std::getenv(name))
                saved_.emplace_back(name, old);
            setenv(name, value.c_str(), 1);
        }
    }
    VirtualScreen(const VirtualScreen&) = delete;
    /// The other tests see the environment as it was.
    ~VirtualScreen() {
        std::system(fmt::format("kill $(cat '{}/pid') 2>/dev/null", folder_.path()).c_str());
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        for (const auto& [name, value] : saved_)
            setenv(name.c_str(), value.c_str(), 1);
    }

    bool started() const { return !number_.empty(); }

private:
    files::TemporaryFolder folder_;
    std::string number_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

std::unique_ptr<Surface> filled(Device& device, Pixel color) {
    Bitmap bitmap({4, 4});
    std::fill(bitmap.pixels.begin(), bitmap.pixels.end(), color);
    std::unique_ptr<Surface> surface = device.createSurface(bitmap.size);
    device.upload(*surface, {}, bitmap);
    return surface;
}

/// Covers the left or the right half of a target 8 pixels wide and 4 high with the whole picture.
void drawHalf(Device& device, const Surface& picture, float left) {
    const auto corner = [&](Vec2 at) { return Vertex{{left + at.x * 4, at.y * 4}, Pixel::of(Color::white), at}; };
    device.drawQuad(picture, Mix::Over, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

TEST(WindowDevice, EveryBatchDrawsItsOwnPicture) {
    const VirtualScreen screen;
    ASSERT_TRUE(screen.started()) << "Xvfb did not start";
    const std::unique_ptr<Device> device = makeWindowDevice("test", {320, 240}, WindowSizing::Exact);
    const Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255};
    const std::unique_ptr<Surface> first = filled(*device, red), second = filled(*device, green);
    const std::unique_ptr<Surface> target = device->createSurface({8, 4});

    // The first picture is the last one drawn before the batches that follow; a copy of whole pixels samples the
    // nearest pixel and a stretched one smoothly, so both batches change how their picture is sampled.
    device->setTarget(target.get());
    device->clear(Pixel{});
    drawHalf(*device, *first, 0.5f);
    device->readTarget();
    drawHalf(*device, *first, 0);
    drawHalf(*device, *second, 4);
    const Bitmap drawn = device->readTarget();
    EXPECT_EQ(drawn.at(1, 1), red);
    EXPECT_EQ(drawn.at(6, 1), green);
}

} // namespace
} // namespace korvanth
