#include "gameflow/map/drag_delta_move.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/widgets/rect.h"

namespace korvanth {

std::optional<Vec2> SteppedDrag::followDrag(Vec2 place, float factor) {
    if (Input::pressed(Key::MouseLeft)) {
        pressedAt_ = Input::pointerPosition();
        placeAtPress_ = place;
    }
    if (!Input::held(Key::MouseLeft))
        pressedAt_.reset();
    if (!pressedAt_)
        return std::nullopt;
    const Vec2 steps = (Input::pointerPosition() - *pressedAt_) / minDragUnit;
    return placeAtPress_ +
           Vec2{std::nearbyint(steps.x), std::nearbyint(steps.y)} * (minDragUnit * dragScaleRatio * factor);
}

void DragDeltaMove::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, minDragUnit, dragScaleRatio, viewportType, viewportObject, adaptiveViewportSizeScale);
}

void DragDeltaMove::update() {
    if (!viewportObject)
        return;
    if (viewportType == ViewportType::Image) {
        Rect& picture = Rect::of(*viewportObject);
        if (const std::optional<Vec2> place = followDrag(picture.anchoredPosition()))
            picture.setAnchoredPosition(*place);
        return;
    }
    const Camera* camera = viewportObject->component<Camera>();
    const float reach = adaptiveViewportSizeScale && camera ? camera->orthographicSize : 1;
    if (const std::optional<Vec2> place = followDrag(viewportObject->position(), -reach))
        viewportObject->moveTo(*place);
}

} // namespace korvanth
