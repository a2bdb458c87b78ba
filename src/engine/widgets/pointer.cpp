/*
 * Finds what lies under a screen point by walking the object tree of each canvas. `objectAt` tries
 * the canvases from front to back and takes the first hit; `clickTargetAt` climbs from there to a
 * listener, and `clickableButtons` joins that with `isVisible`. No state is kept, so an answer
 * holds only until something moves or changes.
 */
#include "engine/widgets/pointer.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/even_grid.h"
#include "engine/widgets/interface.h"

namespace korvanth {
namespace {

constexpr float minVisibleAlpha = 0.01f;

bool catchesPointer(const Object& object, Vec2 point) {
    const auto catches = [point](const auto& component) {
        const Graphic* graphic = component->template as<Graphic>();
        return graphic && graphic->raycastTarget && graphic->isRunning() && graphic->containsScreenPoint(point);
    };
    return std::ranges::any_of(object.allComponents(), catches) &&
           CanvasGroup::allAllow(object, &CanvasGroup::blocksRaycasts) && Mask::windowFor(object).contains(point);
}

/// Searches against the order of drawing.
Object* topmostAt(Object& object, Vec2 point) {
    // A grid narrows the search to the children near the point. Either way the last child is tried
    // first, and the object itself only after all of them.
    const EvenGrid* grid = object.component<EvenGrid>();
    const std::span<Object* const> children = grid ? grid->childrenNear(point) : object.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->active() && Canvas::isDrawnFromAbove(**child))
            if (Object* found = topmostAt(**child, point))
                return found;
    return catchesPointer(object, point) ? &object : nullptr;
}

} // namespace

bool Pointer::isOverInterface() {
    return objectAt(Input::pointerPosition()) != nullptr;
}

Object* Pointer::objectAt(Vec2 screenPoint) {
    for (const Canvas* canvas : Interface::current().frontToBack())
        if (Object* found = topmostAt(canvas->object(), screenPoint))
            return found;
    return nullptr;
}

Object* Pointer::clickTargetAt(Vec2 screenPoint) {
    // A hit on a label without a listener counts for the button above it; no hit stays null.
    return listeningObject<PointerListener>(objectAt(screenPoint));
}

Vec2 Pointer::screenCenter(const Object& object) {
    if (const Rect* rect = object.component<Rect>())
        return rect->screenBounds().center();
    if (const Canvas* canvas = Canvas::rootOf(object))
        return canvas->worldToScreen().point(object.position());
    return Camera::main() ? Camera::main()->worldToScreen(object.position()) : object.position().xy();
}

bool Pointer::isVisible(const Object& object) {
    if (!object.isActiveInWorld())
        return false;
    const Canvas* canvas = object.componentInParents<Canvas>();
    // Outside a canvas, being active is enough; the camera is not asked.
    if (!canvas)
        return true;
    const Rect* rect = object.component<Rect>();
    // A scale of 0 along one axis already makes the determinant 0. Without a rectangle there is
    // nothing to compare with the mask.
    return canvas->isRunning() && CanvasGroup::alphaDownTo(object) >= minVisibleAlpha &&
           object.localToWorld().determinant() != 0 &&
           (!rect || rect->screenBounds().overlaps(Mask::windowFor(object)));
}

std::vector<Button*> Pointer::clickableButtons() {
    std::vector<Button*> buttons = Object::findAll<Button>();
    std::erase_if(buttons, [](const Button* button) {
        const Object& object = button->object();
        // The last test drops a button whose middle is covered, be it by another object or by a
        // child that listens itself.
        return !button->isInteractable() || !isVisible(object) || clickTargetAt(screenCenter(object)) != &object;
    });
    return buttons;
}

} // namespace korvanth
