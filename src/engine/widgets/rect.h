// The rectangle of an interface object, placed against the rectangle above it. Lengths are canvas units, y is up.
//
//     Rect: {anchor: TopLeft, position: [20, -20], size: [200, 40]}
//     Rect: {anchor: Stretch, margin: [8, 8, 8, 8]}
//     Rect: {anchor: StretchTop, margin: 16, position: [0, -10], size: [0, 40]}
//
// Along an axis on which the two anchors lie apart, the margins give the length; along any other the size does. The
// object stands at the pivot and may be moved, scaled and turned like any other: the anchored position follows.
#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

#include <optional>

namespace korvanth {

class Node;

/// Sets both anchors and the pivot. `StretchTop` spans the top edge; `StretchX` spans the middle from side to side.
// clang-format off
enum class Anchor {
    Center, TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight,
    Stretch, StretchTop, StretchBottom, StretchLeft, StretchRight, StretchX, StretchY,
};
// clang-format on

/// The point of a rectangle that the name says, as fractions of it.
Vec2 pivotOf(Anchor anchor);

/// In a scene file `[left, top, right, bottom]`, or one number for all four.
struct Margin {
    Vec2 bottomLeft;
    Vec2 topRight;

    static Margin read(const Node& node);

    Bounds inset(const Bounds& outer, Vec2 scale = {1, 1}) const {
        return {outer.min + bottomLeft * scale, outer.max - topRight * scale};
    }
};

class Rect : public Component {
public:
    /// The object's rectangle; it gets one of 100 by 100 if it has none.
    static Rect& of(Object& object);

    void describe(Schema& schema) override;
    void onCreate() override;
    void onParentChanged(bool keptWorldPlace) override;

    /// Fractions of the parent's rectangle. Changing them or the pivot keeps the anchored position.
    Vec2 anchorMin() const;
    Vec2 anchorMax() const;
    void setAnchors(Vec2 min, Vec2 max);
    void setAnchor(Anchor anchor);
    /// A fraction of this rectangle.
    Vec2 pivot() const;
    void setPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    Vec2 size() const;
    void setSize(Vec2 size);

    /// From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsets(Vec2 min, Vec2 max);

    /// Around the pivot.
    Bounds localBounds() const;
    /// On a screen canvas the world's units are screen pixels.
    Bounds worldBounds() const;

    /// Carry points between this rectangle's own space and the screen, on either kind of canvas.
    Affine localToScreen() const;
    Vec2 screenToLocal(Vec2 screenPoint) const { return localToScreen().inverse().point(screenPoint); }
    Bounds screenBounds() const { return localToScreen().bounds(localBounds()); }

private:
    /// 1 along each axis on which the anchors lie apart, else 0.
    Vec2 stretch() const;
    /// The two anchors in the parent's space.
    Bounds anchors() const;
    /// Between the anchors and within the margins.
    Bounds anchorArea() const { return margin_.inset(anchors(), stretch()); }
    Vec2 anchorPoint() const;
    /// Moves the object and those below it to where their anchors now are.
    void arrange();
    static void arrangeBelow(const Object& object);

    Anchor anchor_ = Anchor::Center;
    std::optional<Vec2> anchorMin_;
    std::optional<Vec2> anchorMax_;
    std::optional<Vec2> pivot_;
    /// The anchored position less the object's local position. Keeping this difference, and not the anchored position
    /// itself, leaves the object's place as the one truth, whoever moves it.
    Vec2 position_;
    Vec2 size_{100, 100};
    Margin margin_;
};

} // namespace korvanth
