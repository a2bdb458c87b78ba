/*
 * Walks the object tree below a canvas, parents before children, and paints each running graphic
 * it meets. What an object inherits travels down the recursion by value, so its changes reach its
 * descendants but not its siblings. Groups multiply the alpha, controls replace the look and may
 * swell the transform, and masks clip the children.
 */
#include "engine/widgets/canvas_drawing.h"

#include "engine/render/painter.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/selectable.h"

#include <algorithm>

namespace korvanth {
namespace {

struct LookStyle {
    float brightness = 1;
    float saturation = 1;
    /// What the longer side gains, in canvas units; so a large card moves no more than a small button.
    float swelling = 0;
};

/// In the order of `Selectable::Look`.
constexpr LookStyle lookStyles[] = {{}, {1.14f, 1, 5}, {0.82f, 1, -5}, {0.68f, 0.15f, 0}};

/// A smaller control swells as one of this size does.
constexpr float minSwellingSide = 50;

/// What an object takes over from those above it.
struct Inherited {
    Affine worldToScreen;
    float alpha = 1;
    LookStyle look;
};

// Saturation pulls each channel towards the grey average, then brightness scales it. For a colour
// of 1, 0.5, 0 the grey is 0.5; a saturation of 0.15 and a brightness of 0.68 turn the red into
// 0.575 and then 0.391.
Color shade(Color color, const Inherited& inherited) {
    const float grey = (color.r + color.g + color.b) / 3;
    const auto channel = [&](float value) {
        return clamp01(mix(grey, value, inherited.look.saturation) * inherited.look.brightness);
    };
    return {channel(color.r), channel(color.g), channel(color.b), clamp01(color.a * inherited.alpha)};
}

// A control in its normal look returns early and so keeps the look of a control above it. Another
// look replaces the inherited one, while swellings multiply.
void takeLook(const Selectable& control, Inherited& inherited) {
    if (control.look() == Selectable::Look::Normal)
        return;
    inherited.look = lookStyles[static_cast<int>(control.look())];
    if (!control.swells())
        return;
    const Vec2 size = control.rect().size();
    // With a swelling of 5, a control of 200 by 60 gets the factor 1.025 and grows to 205 along
    // its longer side. One of 20 by 20 is divided by 50 instead, and gains 2.
    const float factor = 1 + inherited.look.swelling / std::max({size.x, size.y, minSwellingSide});
    const Vec2 center = control.rect().worldBounds().center();
    // Scales about the control's centre, which stays put: center * (1 - factor) + center * factor
    // is center again.
    inherited.worldToScreen = inherited.worldToScreen * Affine::from(center * (1 - factor), 0, {factor, factor});
}

void drawGraphic(Graphic& graphic, Painter& painter, const Affine& toScreen, Color shown) {
    if (GraphicEffect* effect = graphic.object().component<GraphicEffect>(); effect && effect->isRunning())
        effect->draw(graphic, painter, toScreen, shown);
    else
        graphic.draw(painter, toScreen, shown);
}

void drawObject(const Object& object, Painter& painter, Inherited inherited) {
    inherited.alpha *= CanvasGroup::alphaOn(object);
    // Alpha is a product, so nothing below could become visible again and the whole branch is
    // skipped.
    if (inherited.alpha <= 0 || object.localToWorld().determinant() == 0)
        return;
    if (const Selectable* control = object.component<Selectable>())
        takeLook(*control, inherited);

    // Taken after the look, so that a control's own graphics swell together with its children.
    const Affine toScreen = inherited.worldToScreen * object.localToWorld();
    for (const auto& component : object.allComponents())
        if (Graphic* graphic = component->as<Graphic>(); graphic && graphic->isRunning())
            if (const Color shown = shade(graphic->color, inherited); shown.a > 0)
                drawGraphic(*graphic, painter, toScreen, shown);

    const Mask* mask = object.component<Mask>();
    const bool clips = mask && mask->isRunning();
    // The object's own graphics are already drawn, so the mask cuts only its children. Each push
    // needs the pop after the loop.
    if (clips)
        painter.pushClip(toScreen.bounds(mask->rect().localBounds()));
    for (const Object* child : object.children())
        if (child->active() && Canvas::isDrawnFromAbove(*child))
            drawObject(*child, painter, inherited);
    if (clips)
        painter.popClip();
}

} // namespace

void drawCanvas(const Canvas& canvas, Painter& painter, const Affine& worldToScreen) {
    const Object& root = canvas.object();
    // Starts with the groups above the canvas only, as `drawObject` multiplies in the root's own
    // group.
    Inherited inherited{worldToScreen, root.parent() ? CanvasGroup::alphaDownTo(*root.parent()) : 1};
    if (!canvas.isOnScreen())
        inherited.worldToScreen.origin += worldToScreen.direction(root.drawOffset());
    drawObject(root, painter, inherited);
}

} // namespace korvanth
