#include "engine/render/display.h"

#include "engine/assets/font.h"
#include "engine/render/backend/device.h"
#include "engine/render/backend/rasteriser.h"
#include "engine/render/effects/post_effects.h"
#include "engine/render/ground_cache.h"
#include "engine/render/painter.h"

namespace korvanth {
namespace {

/// Threads that draw pictures in the background, beside the main thread and those of the graphics driver.
constexpr int drawingThreads = 2;
/// A window holds its last frame at most this long while the next lacks its pictures.
constexpr int mostFramesHeld = 30;

} // namespace

Display Display::window(const std::string& title, Vec2i size, WindowSizing sizing) {
    return Display(makeWindowDevice(title, size, sizing), std::make_unique<Rasteriser>(drawingThreads),
                   Shortcuts::Unseen);
}

// A picture without a screen has all its pictures drawn at once, so that the same run gives the same picture.
Display Display::offScreen(Vec2i size) {
    return Display(makeSoftwareDevice(size), nullptr, Shortcuts::None);
}

void Display::tellProblem(const std::string& title, const std::string& text) {
    showProblemBox(title, text);
}

Display::Display(std::unique_ptr<Device> device, std::unique_ptr<Rasteriser> background, Shortcuts shortcuts)
    : device_(std::move(device)), background_(std::move(background)),
      painter_(std::make_unique<Painter>(*device_, background_.get())),
      effects_(std::make_unique<PostEffects>(*device_, shortcuts)),
      ground_(shortcuts == Shortcuts::Unseen ? std::make_unique<GroundCache>(*device_) : nullptr) {
    // A missing font is reported once, here, and not by every text of the first scene.
    Font::standard();
}

Display::Display(Display&&) noexcept = default;
Display::~Display() = default;

Vec2i Display::size() const {
    return device_->screenSize();
}

void Display::resize(Vec2i size) {
    device_->resizeScreen(size);
}

void Display::present() {
    if (painter_->lastFrameLacking() && framesHeld_ < mostFramesHeld) {
        ++framesHeld_;
        return;
    }
    framesHeld_ = 0;
    device_->present();
}

void Display::savePicture(const std::string& path) {
    device_->readTarget().save(path);
}

} // namespace korvanth
