#include "engine/render/display.h"

#include "engine/assets/font.h"
#include "engine/render/backend/device.h"
#include "engine/render/effects/post_effects.h"
#include "engine/render/painter.h"

namespace korvanth {

Display Display::window(const std::string& title, Vec2i size, WindowSizing sizing) {
    return Display(makeWindowDevice(title, size, sizing));
}

Display Display::offScreen(Vec2i size) {
    return Display(makeSoftwareDevice(size));
}

Display::Display(std::unique_ptr<Device> device)
    : device_(std::move(device)), painter_(std::make_unique<Painter>(*device_)),
      effects_(std::make_unique<PostEffects>(*device_)) {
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
    device_->present();
}

void Display::savePicture(const std::string& path) {
    device_->readTarget().save(path);
}

} // namespace korvanth
