// Draws sprites, rectangles and text on a display. Every call takes the transform from its own space to the screen,
// where units are pixels, the origin is the bottom left corner and y is up. An empty sprite draws nothing.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"

#include <memory>
#include <span>
#include <vector>

namespace korvanth {

class Brush;
class Device;
class PictureCache;
class Rasteriser;
class TextLayout;

enum class BlendMode { Normal, Additive, Multiply };

/// How a shape is coloured: the tint multiplies its pixels, and may brighten them up to twice.
struct Paint {
    Color tint = Color::white;
    BlendMode blend = BlendMode::Normal;
};

struct TextPaint {
    /// A colour tag replaces it, but its alpha still fades the tagged text and the outline.
    Color color = Color::white;
    Color outlineColor = Color::black;
    /// In the units of the font size; 0 for none.
    float outlineWidth = 0;
};

/// A cut across a ribbon.
struct RibbonPoint {
    Vec2 left;
    Vec2 right;
    Paint paint;
};

class Painter {
public:
    /// With a rasteriser, pictures seen for the first time are drawn in the background and show a frame or two later.
    explicit Painter(Device& device, Rasteriser* background = nullptr);
    ~Painter();

    /// In pixels.
    Vec2 screenSize() const;

    /// Stretches the whole picture over `area`; `sprite.bounds()` is the area that shows it at its own size.
    void drawSprite(const Sprite& sprite, const Bounds& area, const Affine& toScreen, const Paint& paint = {});
    /// Draws only `part` of what `drawSprite` would. The part runs from 0 to 1 across the area, with y up.
    void drawPart(const Sprite& sprite, const Bounds& area, const Bounds& part, const Affine& toScreen,
                  const Paint& paint = {});
    /// The same for a fan of triangles around the first of `points`, such as a sector of a dial.
    void drawFan(const Sprite& sprite, const Bounds& area, std::span<const Vec2> points, const Affine& toScreen,
                 const Paint& paint = {});
    /// Stretches the middle and keeps the border, each pixel of which covers `pixelSize` of the area's units.
    void drawSliced(const Sprite& sprite, const Bounds& area, float pixelSize, const Affine& toScreen,
                    const Paint& paint = {});
    /// Repeats the picture from the area's bottom left corner; each of its pixels covers `pixelSize` units.
    void drawTiled(const Sprite& sprite, const Bounds& area, float pixelSize, const Affine& toScreen,
                   const Paint& paint = {});
    /// The picture's shape in the plain colour of the tint.
    void drawSilhouette(const Sprite& sprite, const Bounds& area, const Affine& toScreen, const Paint& paint);
    /// Joins the points to a band. The picture's middle column lies across it.
    void drawRibbon(const Sprite& sprite, std::span<const RibbonPoint> points, const Affine& toScreen);

    void fillRectangle(const Bounds& area, const Affine& toScreen, const Paint& paint);
    /// Aligns the text in `box` as its style says.
    void drawText(const TextLayout& text, const Bounds& box, const Affine& toScreen, const TextPaint& paint = {});

    /// Until the matching `popClip`, only what lies within this rectangle of the screen and all earlier ones is drawn.
    void pushClip(const Bounds& screenArea);
    void popClip();

    /// For effects that need more than these shapes.
    Device& device() { return device_; }
    /// Lets go of pictures that have not been shown for a while.
    void endFrame();
    /// Whether the frame just ended lacked pictures over much of the screen, as a new scene's first frames do.
    bool lastFrameLacking() const;
    /// Grows with every picture that stood in for one, or was left out, while the background was drawing it.
    long standInsShown() const;

private:
    /// For the sprite when it is shown at this size.
    Brush brushFor(const Sprite& sprite, Vec2 size, const Affine& toScreen, BlendMode blend);
    void applyClip();

    Device& device_;
    std::unique_ptr<PictureCache> pictures_;
    std::vector<Bounds> clips_;
};

} // namespace korvanth
