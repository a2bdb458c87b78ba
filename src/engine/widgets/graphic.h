// Something that a canvas draws in its object's rectangle, and that the pointer can land on.
#pragma once

#include "engine/math/color.h"
#include "engine/widgets/rect.h"

namespace korvanth {

class Painter;

/// The base of the components that live in a `Rect`.
class Widget : public Component {
public:
    void onCreate() override { rect(); }

    Rect& rect() const { return Rect::of(object()); }
};

class Graphic : public Widget {
public:
    Color color = Color::white;
    /// Whether it catches the pointer, also where it is clear.
    bool raycastTarget = true;

    void describe(Schema& schema) override;

    /// `shown` is `color` as the groups and controls above have faded and shaded it.
    virtual void draw(Painter& painter, const Affine& toScreen, Color shown) = 0;
    /// By default the whole rectangle.
    virtual bool containsScreenPoint(Vec2 screenPoint) const;
};

/// Takes over the drawing of the graphics on its object.
class GraphicEffect : public Component {
public:
    virtual void draw(Graphic& graphic, Painter& painter, const Affine& toScreen, Color shown) = 0;
};

} // namespace korvanth
