// Moves a picture with the pointer, or a camera against it, for as long as the button is held.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <optional>

namespace korvanth {

/// Follows one drag from its press to its release.
struct SteppedDrag {
    /// The drag is counted in steps of this many pixels, and each pixel moves things by the ratio.
    float minDragUnit = 0.1f;
    float dragScaleRatio = 0.1f;

    /// Call it in each frame with the dragged thing's place. While a drag lasts it answers with where that belongs: its
    /// place at the press, plus the drag times `factor`.
    std::optional<Vec2> followDrag(Vec2 place, float factor = 1);

private:
    std::optional<Vec2> pressedAt_;
    Vec2 placeAtPress_;
};

class DragDeltaMove : public Component, public SteppedDrag {
public:
    enum class ViewportType { Camera, Image };

    ViewportType viewportType = ViewportType::Image;
    Ref<Object> viewportObject;
    /// A camera that shows more moves further. A picture moves by the drag as the screen shows the picture, so that
    /// with a ratio of 1 it stays under the pointer however large its canvas is drawn.
    bool adaptiveViewportSizeScale = false;
    /// With an image: its edges never come inside its parent's, so a picture larger than its window cannot be dragged
    /// out of view, and a smaller one stays whole inside it.
    bool keepInParent = false;

    void describe(Schema& schema) override;
    void update() override;
};

} // namespace korvanth
