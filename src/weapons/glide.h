// Bullets move in steps that are longer than a frame. This draws one as if it moved evenly from each place to the next;
// where it is, and so what it hits, does not change.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvanth {

class Glide : public Component {
public:
    /// The seconds that one step takes.
    float stepSeconds = 0.05f;

    void describe(Schema& schema) override;
    void onEnable() override { placed_ = false; }
    void lateUpdate() override;

private:
    bool placed_ = false;
    Vec2 place_;
    /// From the present place back to the one before.
    Vec2 lag_;
    float steppedAt_ = 0;
};

} // namespace korvanth
