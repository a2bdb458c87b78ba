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
    const bool stepped = place != place_ || !placed_;
    // Most of a crowd's bullets have long since glided into their present place and are drawn where they are.
    if (!stepped && lag_ == Vec2{} && object().drawOffset() == Vec2{})
        return;
    if (stepped) {
        lag_ = std::exchange(placed_, true) ? place_ - place : Vec2{};
        place_ = place;
        steppedAt_ = Time::now() - Time::delta();
    }
    const float done = (Time::now() - steppedAt_) / stepSeconds;
    object().setDrawOffset(blend(lag_, Vec2{}, done));
    if (done >= 1)
        lag_ = {};
}

} // namespace korvanth
