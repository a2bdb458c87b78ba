// The little that drawing needs of a graphics device: triangles of a picture, mixed into a target.
// Here positions are pixels from the target's top left corner, with y down, and all colours are premultiplied.
#pragma once

#include "engine/assets/bitmap.h"
#include "engine/math/geometry.h"
#include "engine/render/display.h"

#include <memory>
#include <optional>

namespace korvanth {

/// How a source pixel `s` changes the target's pixel `t`.
enum class Mix {
    Replace,  ///< s
    Over,     ///< s + t (1 - alpha of s), which with an alpha of 0 adds light
    Multiply, ///< s t + t (1 - alpha of s)
    Light,    ///< 2 s t, so that grey changes nothing and white doubles
    Screen,   ///< s + t (1 - s), which brightens without burning out
};

struct Vertex {
    Vec2 position;
    /// Multiplies the picture's pixels.
    Pixel color;
    /// From 0 to 1 across the picture.
    Vec2 source;
};

/// A picture that a device holds. It must not outlive its device.
class Surface {
public:
    explicit Surface(Vec2i size) : size(size) {}
    virtual ~Surface() = default;

    const Vec2i size;
};

class Device {
public:
    virtual ~Device() = default;

    virtual Vec2i screenSize() const = 0;
    virtual void resizeScreen(Vec2i size) = 0;
    virtual void present() = 0;

    /// A surface can be both drawn and drawn on.
    virtual std::unique_ptr<Surface> createSurface(Vec2i size) = 0;
    virtual void upload(Surface& surface, Vec2i corner, const Bitmap& bitmap) = 0;

    /// Null is the screen. Changing the target lifts the clip.
    virtual void setTarget(Surface* target) = 0;
    virtual void setClip(const std::optional<Bounds>& area) = 0;
    virtual void clear(Pixel color) = 0;
    /// Pictures are sampled smoothly.
    virtual void drawTriangle(const Surface& picture, Mix mix, const Vertex& a, const Vertex& b, const Vertex& c) = 0;
    virtual Bitmap readTarget() = 0;

    /// The corners go round the shape.
    void drawQuad(const Surface& picture, Mix mix, const Vertex (&corners)[4]) {
        drawTriangle(picture, mix, corners[0], corners[1], corners[2]);
        drawTriangle(picture, mix, corners[0], corners[2], corners[3]);
    }
    /// Stretches a whole picture over a target of the given size.
    void cover(Vec2i targetSize, const Surface& picture, Mix mix) {
        const auto corner = [&](Vec2 at) { return Vertex{at * toVec2(targetSize), Pixel::of(Color::white), at}; };
        drawQuad(picture, mix, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }
    /// Makes the surface anew unless it has this size already.
    Surface& provide(std::unique_ptr<Surface>& surface, Vec2i size) {
        if (!surface || surface->size != size)
            surface = createSurface(size);
        return *surface;
    }
};

/// Draws in memory with the processor.
std::unique_ptr<Device> makeSoftwareDevice(Vec2i size);
/// Draws in a new window with the graphics card. Throws if there is no screen.
std::unique_ptr<Device> makeWindowDevice(const std::string& title, Vec2i size, WindowSizing sizing);
/// A box on the screen with the text and an OK button, which waits until it is closed; nothing without a screen.
void showProblemBox(const std::string& title, const std::string& text);

} // namespace korvanth
