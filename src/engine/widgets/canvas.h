// The root of an interface. It draws the graphics on and below its object, parents first and later children on top.
//
// A screen canvas covers the screen and scales so that its reference size just fits; below it, an object's place in
// the world is in screen pixels. A world canvas is sorted among the sprites, and its object's scale turns canvas units
// into world units. A canvas below another is drawn as a part of that one, unless it has `overrideSorting`.
#pragma once

#include "engine/render/drawable.h"

#include <optional>

namespace korvanth {

class Canvas : public Drawable, public Overlay {
public:
    enum class Space { Screen, World };

    /// Only the topmost canvas's counts.
    Space space = Space::Screen;
    bool overrideSorting = false;
    /// If unset, 1280 by 720, or 720 by 1280 on an upright screen.
    std::optional<Vec2> referenceSize;
    /// Enlarges a screen canvas beyond the scale at which its reference size fits.
    float scaleFactor = 1;

    /// Canvases and rectangles are created before other components, which then find everything in its place.
    static constexpr int creationPriority = -1000;

    /// The topmost canvas on or above an object, or null.
    static Canvas* rootOf(const Object& object);

    Canvas() { material = Material::Unlit; }

    void describe(Schema& schema) override;
    void onCreate() override { fitScreen(); }
    void onEnable() override;
    void onDisable() override;

    bool isSeen(const View& view) const override;
    void draw(Painter& painter, const View& view) override;
    int overlayOrder() const override { return sortingOrder; }
    void drawOverlay(Painter& painter) override;

    bool isOnScreen() const;
    /// False for a canvas that is drawn as a part of the one above it.
    bool drawsItself() const;
    /// Whether the canvas above draws this object: it has no canvas of its own that is disabled or sorted apart.
    static bool isDrawnFromAbove(const Object& object);
    /// Screen pixels to a canvas unit, on a screen canvas.
    float screenScale() const;
    /// From the world's space to the screen: nothing for a screen canvas, else the camera's view.
    Affine worldToScreen() const;
    /// Lays a topmost screen canvas over the screen. It happens by itself in every frame.
    void fitScreen();
};

} // namespace korvanth
