// A simple camera that trails the player, and rests while the player stays near the middle of the view.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class CameraFollow : public Component {
public:
    /// Half the width and height of the zone in which the target may move freely, in world units.
    float boundX = 0.3f;
    float boundY = 0.15f;
    Ref<Object> lookAt;

    void describe(Schema& schema) override;
    void start() override;
    void fixedUpdate() override;
};

} // namespace korvanth
