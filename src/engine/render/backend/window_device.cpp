#include "engine/render/backend/device.h"
#include "engine/render/window_placement.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace korvanth {
namespace {

constexpr Vec2i smallestWindow{240, 240};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

[[noreturn]] void failToOpen(std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot open a window: {}. Without a display, korvanth-drive plays the game "
                                         "and takes pictures: echo 'shot menu.png' | korvanth-drive EDITION -",
                                         reason));
}

SDL_BlendMode blendModeOf(Mix mix) {
    const auto sum = [](SDL_BlendFactor source, SDL_BlendFactor target) {
        return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                          SDL_BLENDOPERATION_ADD);
    };
    switch (mix) {
    case Mix::Over:
        return sum(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case Mix::Multiply:
        return sum(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case Mix::Light:
        return sum(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_SRC_COLOR);
    case Mix::Screen:
        return sum(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR);
    case Mix::Replace:
        break;
    }
    return SDL_BLENDMODE_NONE;
}

class VideoSystem {
public:
    VideoSystem() {
        // Left to itself, SDL falls back on drivers whose windows nobody can see, and probing for a Wayland
        // compositor that is not there prints an error of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            failToOpen(fmt::format("there is no display ({})", SDL_GetError()));
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Gathers triangles for as long as their picture and their mix stay the same, and sends them as one batch.
class WindowDevice final : public Device {
public:
    WindowDevice(const std::string& title, Vec2i size, WindowSizing sizing) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        const WindowPlacement place = sizing == WindowSizing::FitScreen
                                          ? fitWindow(size, usableArea())
                                          : WindowPlacement{{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED}, size};
        window_.reset(SDL_CreateWindow(title.c_str(), place.corner.x, place.corner.y, place.size.x, place.size.y,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL));
        if (window_)
            renderer_.reset(
                SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
        if (!renderer_)
            failToOpen(SDL_GetError());
        SDL_SetWindowMinimumSize(window_.get(), smallestWindow.x, smallestWindow.y);
    }

    Vec2i screenSize() const override {
        Vec2i size;
        SDL_GetWindowSize(window_.get(), &size.x, &size.y);
        return size;
    }
    void resizeScreen(Vec2i size) override { SDL_SetWindowSize(window_.get(), size.x, size.y); }
    void present() override { SDL_RenderPresent(flushed()); }

    std::unique_ptr<Surface> createSurface(Vec2i size) override {
        return std::make_unique<TextureSurface>(*this, size);
    }
    void upload(Surface& surface, Vec2i corner, const Bitmap& bitmap) override {
        flushed();
        const SDL_Rect area{corner.x, corner.y, bitmap.size.x, bitmap.size.y};
        SDL_UpdateTexture(textureOf(surface), &area, bitmap.pixels.data(), bitmap.pitch());
    }

    void setTarget(Surface* target) override {
        SDL_SetRenderTarget(flushed(), target ? textureOf(*target) : nullptr);
        target_ = target;
        setClip(std::nullopt);
    }
    void setClip(const std::optional<Bounds>& area) override {
        const Bounds box = area.value_or(Bounds{});
        const Vec2i first{roundToInt(box.min.x), roundToInt(box.min.y)};
        const SDL_Rect clip{first.x, first.y, roundToInt(box.max.x) - first.x, roundToInt(box.max.y) - first.y};
        SDL_RenderSetClipRect(flushed(), area ? &clip : nullptr);
        clippedAway_ = area && SDL_RectEmpty(&clip);
    }
    void clear(Pixel color) override {
        SDL_SetRenderDrawColor(flushed(), color.r, color.g, color.b, color.a);
        SDL_RenderClear(renderer_.get());
    }
    void drawTriangle(const Surface& picture, Mix mix, const Vertex& a, const Vertex& b, const Vertex& c) override {
        const bool copies = copiesPixels(picture, {&a, &b, &c});
        if (textureOf(picture) != batchTexture_ || mix != batchMix_ || copies != batchCopies_)
            flushed();
        batchTexture_ = textureOf(picture);
        batchMix_ = mix;
        batchCopies_ = copies;
        for (const Vertex* vertex : {&a, &b, &c}) {
            const auto& [position, color, source] = *vertex;
            batch_.push_back({{position.x, position.y}, {color.r, color.g, color.b, color.a}, {source.x, source.y}});
        }
    }
    Bitmap readTarget() override {
        Bitmap bitmap(target_ ? target_->size : screenSize());
        const SDL_Rect area{0, 0, bitmap.size.x, bitmap.size.y};
        SDL_RenderReadPixels(flushed(), &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.pitch());
        return bitmap;
    }

private:
    struct TextureSurface final : Surface {
        TextureSurface(WindowDevice& device, Vec2i size)
            : Surface(size), device(device), texture(SDL_CreateTexture(device.renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                                       SDL_TEXTUREACCESS_TARGET, size.x, size.y),
                                                     SDL_DestroyTexture) {
            if (!texture)
                throw std::runtime_error(fmt::format("cannot make a texture: {}", SDL_GetError()));
        }
        ~TextureSurface() override { device.flushed(); }

        WindowDevice& device;
        Owned<SDL_Texture> texture;
    };

    /// Of the first screen; all of it where the desktop does not say.
    static ScreenArea usableArea() {
        SDL_Rect area{};
        if (SDL_GetDisplayUsableBounds(0, &area) != 0 && SDL_GetDisplayBounds(0, &area) != 0)
            failToOpen(fmt::format("the screen's size is unknown ({})", SDL_GetError()));
        return {{area.x, area.y}, {area.w, area.h}};
    }

    /// Whether the corners lie on their points of the picture, all moved by the same whole pixels. Each pixel of such a
    /// triangle is then a pixel of the picture, which the nearest one gives as smooth sampling does, for less work.
    static bool copiesPixels(const Surface& picture, std::initializer_list<const Vertex*> corners) {
        constexpr float tolerance = 1e-3f;
        const auto offsetOf = [&](const Vertex* corner) {
            return corner->position - corner->source * toVec2(picture.size);
        };
        const Vec2 offset = offsetOf(*corners.begin());
        if (std::abs(offset.x - std::round(offset.x)) > tolerance ||
            std::abs(offset.y - std::round(offset.y)) > tolerance)
            return false;
        return std::all_of(corners.begin(), corners.end(),
                           [&](const Vertex* corner) { return distance(offsetOf(corner), offset) < tolerance; });
    }

    static SDL_Texture* textureOf(const Surface& surface) {
        return static_cast<const TextureSurface&>(surface).texture.get();
    }

    /// The renderer, once it has been given all gathered triangles.
    SDL_Renderer* flushed() {
        if (!batch_.empty() && !clippedAway_) {
            SDL_SetTextureBlendMode(batchTexture_, blendModeOf(batchMix_));
            setScaleMode(batchTexture_, batchCopies_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
            SDL_RenderGeometry(renderer_.get(), batchTexture_, batch_.data(), int(batch_.size()), nullptr, 0);
        }
        batch_.clear();
        return renderer_.get();
    }

    /// The OpenGL renderer changes a texture's sampling at once, binding it behind the back of the triangles that it
    /// still holds: the first of them whose texture it had bound last would then read this one instead, and a page of
    /// the ground drawn so would keep the wrong picture. So those are drawn first, and only when the mode changes.
    void setScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) {
        SDL_ScaleMode current{};
        if (SDL_GetTextureScaleMode(texture, &current) == 0 && current == mode)
            return;
        SDL_RenderFlush(renderer_.get());
        SDL_SetTextureScaleMode(texture, mode);
    }

    VideoSystem video_;
    Owned<SDL_Window> window_{nullptr, SDL_DestroyWindow};
    Owned<SDL_Renderer> renderer_{nullptr, SDL_DestroyRenderer};
    const Surface* target_ = nullptr;
    bool clippedAway_ = false;
    std::vector<SDL_Vertex> batch_;
    SDL_Texture* batchTexture_ = nullptr;
    Mix batchMix_ = Mix::Over;
    bool batchCopies_ = false;
};

} // namespace

std::unique_ptr<Device> makeWindowDevice(const std::string& title, Vec2i size, WindowSizing sizing) {
    return std::make_unique<WindowDevice>(title, size, sizing);
}

void showProblemBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

} // namespace korvanth
