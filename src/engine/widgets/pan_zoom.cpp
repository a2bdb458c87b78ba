/*
 * Turns drags, two-finger pinches and wheel turns into movement and even scaling of the object.
 * Dragging and zooming both end in `confine`, which pushes the object back so that its two limit
 * children respect the view. A pinch is polled from the fingers in `update` and can begin only
 * while a drag is on, so it relies on `onDrag` having run first.
 */
#include "engine/widgets/pan_zoom.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"

#include <algorithm>

namespace korvanth {
namespace {

constexpr float zoomPerNotch = 1.12f;

/// The shortest step that lies between two others.
float leastBetween(float one, float other) {
    // Zero if the two steps point opposite ways, else the one nearer to zero: 100 and -100 give 0,
    // -50 and -250 give -50.
    return std::clamp(0.f, std::min(one, other), std::max(one, other));
}

} // namespace

void PanZoom::describe(Schema& schema) {
    Graphic::describe(schema);
    KORVANTH_SETTINGS(schema, topLeftLimit, bottomRightLimit, confinerOffsets, minScale, maxScale);
}

void PanZoom::update() {
    const std::span<const Touch> fingers = Input::touches();
    if (fingers.size() < 2 || !(dragging_ || isPinching()))
        return endPinch();
    // At least one pixel, because the next frame divides by it. The first frame only stores the
    // span; growing from 200 to 220 pixels then zooms by 1.1.
    const float span = std::max(distance(fingers[0].position, fingers[1].position), 1.f);
    if (const std::optional<float> before = std::exchange(pinchSpan_, span))
        zoom(span / *before, (fingers[0].position + fingers[1].position) / 2);
    else
        pinchStarted();
}

void PanZoom::onDisable() {
    onEndDrag({});
    endPinch();
}

void PanZoom::onDrag(const PointerEvent& event) {
    dragging_ = true;
    // Each finger carries its share, so that the object follows the point between them.
    moveOnScreen(event.delta / static_cast<float>(std::max<std::size_t>(Input::touches().size(), 1)));
    confine();
    dragged();
}

void PanZoom::onEndDrag(const PointerEvent&) {
    if (std::exchange(dragging_, false))
        dragEnded();
}

void PanZoom::onWheel(const PointerEvent& event) {
    zoom(std::pow(zoomPerNotch, event.notches), event.position);
}

Bounds PanZoom::view() const {
    const Canvas* canvas = Canvas::rootOf(object());
    const float scale = canvas ? canvas->screenScale() : 1;
    return confinerOffsets.inset({{}, Screen::extent()}, {scale, scale});
}

void PanZoom::zoom(float factor, Vec2 screenCenter) {
    // Taken before the scale changes; the same local point is afterwards moved back under the
    // fingers or the mouse.
    const Vec2 held = rect().screenToLocal(screenCenter);
    const float scale = std::min(std::max(object().localScale().x * factor, minScale), maxScale);
    object().setLocalScale({scale, scale, 1});
    moveOnScreen(screenCenter - rect().localToScreen().point(held));
    confine();
}

void PanZoom::moveOnScreen(Vec2 step) {
    const Canvas* canvas = Canvas::rootOf(object());
    // A step is a direction, so the canvas's own offset must not enter into it.
    object().moveBy(canvas ? canvas->worldToScreen().inverse().direction(step) : step);
}

// What is larger than the view keeps it covered; what is smaller stays inside it.
void PanZoom::confine() {
    if (!topLeftLimit || !bottomRightLimit)
        return;
    const Bounds first = topLeftLimit->screenBounds();
    const Bounds last = bottomRightLimit->screenBounds();
    const Bounds room = view();
    moveOnScreen({leastBetween(room.min.x - first.min.x, room.max.x - last.max.x),
                  leastBetween(room.min.y - last.min.y, room.max.y - first.max.y)});
}

void PanZoom::endPinch() {
    if (std::exchange(pinchSpan_, std::nullopt))
        pinchEnded();
}

} // namespace korvanth
