// The two ways into a frame: drawables stand in the world and are seen through the camera; overlays lie on the screen.
#pragma once

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace korvanth {

class LightMap;
class Painter;
struct Paint;

/// Lights shine on a normal thing. The other two keep their own colours, and an additive one brightens what is behind.
enum class Material { Normal, Additive, Unlit };

/// What the camera sees in this frame.
struct View {
    Affine worldToScreen;
    /// In the world; whatever lies outside need not be drawn.
    Bounds visible;
    /// The light that a normal thing has to take on itself; null if it will be laid over the picture afterwards.
    const LightMap* lights = nullptr;

    /// From the object's own space to the screen, at the place where it is drawn.
    Affine toScreen(const Object& object) const;
    /// Whether an area of the object's own space reaches into the view.
    bool shows(const Object& object, const Bounds& area) const;
    /// The paint for a thing of this colour and material at a point of the screen.
    Paint paint(Color color, Material material, Vec2 screenPoint) const;
};

/// Drawn by sorting layer, then by sorting order, then with a larger z further back, then in the order of creation.
class Drawable : public Component {
public:
    SortingLayer sortingLayer;
    int sortingOrder = 0;
    Material material = Material::Normal;

    void describe(Schema& schema) override;

    /// False spares a running drawable its sorting and drawing in this frame.
    virtual bool isSeen(const View&) const { return true; }
    /// Many frames are never drawn, so nothing that the game can observe may change here.
    virtual void draw(Painter& painter, const View& view) = 0;
};

/// A component that also derives from this is drawn, while it runs, after the world with its lights and volumes.
class Overlay {
public:
    /// A higher order is drawn later; equals in the order of their creation.
    virtual int overlayOrder() const = 0;
    virtual void drawOverlay(Painter& painter) = 0;

protected:
    ~Overlay() = default;
};

} // namespace korvanth
