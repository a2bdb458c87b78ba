/*
 * Turns pointer movement into a new place for a picture or a camera. `SteppedDrag::followDrag`
 * holds the state of the drag and works out the target from the place at the press, not from the
 * last frame. `DragDeltaMove::update` asks it once a frame, with a factor that suits the viewport,
 * and then applies the answer. For a picture, the answer may first be cut back to fit its parent.
 */
#include "gameflow/map/drag_delta_move.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/widgets/rect.h"

#include <algorithm>

namespace korvanth {

std::optional<Vec2> SteppedDrag::followDrag(Vec2 place, float factor) {
    if (Input::pressed(Key::MouseLeft)) {
        pressedAt_ = Input::pointerPosition();
        placeAtPress_ = place;
    }
    // On the frame of the release this forgets the press, so the last answer comes from the frame
    // before.
    if (!Input::held(Key::MouseLeft))
        pressedAt_.reset();
    if (!pressedAt_)
        return std::nullopt;
    // Whole steps only: with both settings at 0.1 and a factor of 1, a drag of 30 pixels is 300
    // steps and moves things by 3 units.
    const Vec2 steps = (Input::pointerPosition() - *pressedAt_) / minDragUnit;
    return placeAtPress_ +
           Vec2{std::nearbyint(steps.x), std::nearbyint(steps.y)} * (minDragUnit * dragScaleRatio * factor);
}

void DragDeltaMove::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, minDragUnit, dragScaleRatio, viewportType, viewportObject, adaptiveViewportSizeScale,
                      keepInParent);
}

namespace {

/// How far of `shift` the picture may go and keep its parent covered, or stay inside it if it is the smaller.
Vec2 keptInParent(const Rect& picture, Vec2 shift) {
    const Object* parent = picture.object().parent();
    const Rect* frame = parent ? parent->component<Rect>() : nullptr;
    if (!frame)
        return shift;
    const Bounds window = frame->localBounds();
    const Vec2 at = Vec2(picture.object().localPosition());
    const Vec2 low = window.min - (picture.localBounds().min + at);
    const Vec2 high = window.max - (picture.localBounds().max + at);
    // The limits swap with the picture's size, and `clamp` needs them in order. In a window from
    // -5 to 5, a centred picture from -10 to 10 gives 5 and -5, one from -2 to 2 gives -3 and 3.
    return {std::clamp(shift.x, std::min(low.x, high.x), std::max(low.x, high.x)),
            std::clamp(shift.y, std::min(low.y, high.y), std::max(low.y, high.y))};
}

/// Units of the picture's place in a screen pixel: fewer on a canvas that is drawn larger.
float unitsPerPixel(const Rect& picture) {
    const Object* parent = picture.object().parent();
    const float pixels = parent ? parent->localToWorld().xAxis.length() : 1;
    return pixels > 0 ? 1 / pixels : 1;
}

} // namespace

void DragDeltaMove::update() {
    if (!viewportObject)
        return;
    if (viewportType == ViewportType::Image) {
        Rect& picture = Rect::of(*viewportObject);
        const Vec2 now = picture.anchoredPosition();
        const float reach = adaptiveViewportSizeScale ? unitsPerPixel(picture) : 1;
        if (const std::optional<Vec2> place = followDrag(now, reach))
            picture.setAnchoredPosition(now + (keepInParent ? keptInParent(picture, *place - now) : *place - now));
        return;
    }
    const Camera* camera = viewportObject->component<Camera>();
    const float reach = adaptiveViewportSizeScale && camera ? camera->orthographicSize : 1;
    // The factor is negative because a camera has to move against the pointer for the scene to
    // follow it.
    if (const std::optional<Vec2> place = followDrag(viewportObject->position(), -reach))
        viewportObject->moveTo(*place);
}

} // namespace korvanth
