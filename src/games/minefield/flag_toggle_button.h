// Sits beside the toggle that switches the mine field between opening and flagging.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvanth {

class Image;

class FlagToggleButton : public Component {
public:
    Ref<Image> bg, icon;
    float toggledIconScaleRatio = 1.4f;
    Vec3 originalIconScale{1, 1, 1};

    void describe(Schema& schema) override;
    void start() override;

    void enableFlagState(bool enabled);
};

} // namespace korvanth
