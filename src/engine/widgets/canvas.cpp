/*
 * Fits canvases to the screen and decides which of them draw themselves. The outermost canvas
 * above an object, its root, settles space and scale for those nested in it. A canvas that is
 * neither a root nor overrides sorting is left to the drawing of one above it. Screen canvases
 * draw in drawOverlay and the others through isSeen and draw.
 */
#include "engine/widgets/canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas_drawing.h"
#include "engine/widgets/interface.h"
#include "engine/widgets/rect.h"

#include <algorithm>

namespace korvanth {
namespace {

constexpr Vec2 wideReference{1280, 720};
constexpr Vec2 uprightReference{720, 1280};
/// A screen without area, or a factor of 0, must not make the canvas infinitely large.
constexpr float minScale = 0.01f;

} // namespace

// Climbs to the top instead of stopping at the first canvas. Null if there is none, which cannot
// happen for a canvas's own object.
Canvas* Canvas::rootOf(const Object& object) {
    Canvas* root = nullptr;
    for (const Object* next = &object; next; next = next->parent())
        if (Canvas* canvas = next->component<Canvas>())
            root = canvas;
    return root;
}

void Canvas::describe(Schema& schema) {
    Drawable::describe(schema);
    schema.priority(creationPriority);
    KORVANTH_SETTINGS(schema, space, overrideSorting, referenceSize, scaleFactor);
}

void Canvas::onEnable() {
    fitScreen();
    Interface::current().add(*this);
}

void Canvas::onDisable() {
    Interface::current().remove(*this);
}

bool Canvas::isSeen(const View&) const {
    return !isOnScreen() && drawsItself();
}

void Canvas::draw(Painter& painter, const View& view) {
    drawCanvas(*this, painter, view.worldToScreen);
}

void Canvas::drawOverlay(Painter& painter) {
    if (isOnScreen() && drawsItself())
        drawCanvas(*this, painter, {});
}

bool Canvas::isOnScreen() const {
    return rootOf(object())->space == Space::Screen;
}

bool Canvas::drawsItself() const {
    return overrideSorting || rootOf(object()) == this;
}

bool Canvas::isDrawnFromAbove(const Object& object) {
    const Canvas* canvas = object.component<Canvas>();
    return !canvas || (canvas->enabled() && !canvas->overrideSorting);
}

float Canvas::screenScale() const {
    const Canvas& root = *rootOf(object());
    const Vec2 screen = Screen::extent();
    const Vec2 reference = root.referenceSize.value_or(screen.y > screen.x ? uprightReference : wideReference);
    // The smaller ratio lets the whole reference area fit: 2560 x 1080 against 1280 x 720 gives
    // min(2, 1.5) = 1.5.
    return std::max(std::min(screen.x / reference.x, screen.y / reference.y) * root.scaleFactor, minScale);
}

Affine Canvas::worldToScreen() const {
    const Camera* camera = isOnScreen() ? nullptr : Camera::main();
    if (!camera)
        return {};
    const Vec2 origin = camera->worldToScreen({});
    // Taking the origin away leaves what one world unit along each axis covers on screen.
    return {camera->worldToScreen({1, 0}) - origin, camera->worldToScreen({0, 1}) - origin, origin};
}

void Canvas::fitScreen() {
    if (space != Space::Screen || rootOf(object()) != this)
        return;
    const float scale = screenScale();
    Rect& rect = Rect::of(object());
    // The size is divided by the scale that the object then applies: 2560 / 1.5 is about 1707
    // units wide, and 1080 / 1.5 is 720 high.
    if (rect.size() != Screen::extent() / scale) {
        rect.setAnchor(Anchor::Center);
        rect.setSize(Screen::extent() / scale);
    }
    if (object().localScale() != Vec3{scale, scale, 1})
        object().setLocalScale({scale, scale, 1});
    if (object().position().xy() != Screen::extent() / 2)
        object().moveTo(Screen::extent() / 2);
}

} // namespace korvanth
