#include "actors/crate.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace korvanth {
namespace {

constexpr float hitWindow = 0.5f;

} // namespace

void Crate::start() {
    ImmuneTime = hitWindow;
}

void Crate::Death(bool) {
    Fighter::Death(true);
    // The object lingers while its splinters fly, and must not stand in the way unseen.
    if (auto* collider = object().component<Collider>())
        collider->setEnabled(false);
}

} // namespace korvanth
