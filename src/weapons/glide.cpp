/*
 * Detects in each late update whether the object has moved, and draws it at an offset that shrinks
 * from its former place to zero over one step.
 */
#include "weapons/glide.h"

#include "engine/scene/schema.h"
#include "engine/time/time.h"

namespace korvanth {

void Glide::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, stepSeconds);
}

void Glide::lateUpdate() {
    const Vec2 place = object().position();
    if (place != place_ || !placed_) {
        // A move from x 0 to x 4 gives a lag of -4. The first frame after enabling has no former
        // place, so it gets no lag and a reused bullet does not slide in.
        lag_ = std::exchange(placed_, true) ? place_ - place : Vec2{};
        place_ = place;
        // Counting from the frame before lets the drawing move on already in the frame of the
        // step.
        steppedAt_ = Time::now() - Time::delta();
    }
    object().setDrawOffset(blend(lag_, Vec2{}, (Time::now() - steppedAt_) / stepSeconds));
}

} // namespace korvanth
