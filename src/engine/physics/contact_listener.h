// A component inherits this to hear of contacts. They are found at the end of each fixed step, between colliders whose
// layers meet and of which at least one has a rigid body, on its own object or one above.
//
// The listeners on a collider's object hear of its contacts, and so do those on its body's object, enabled or not. They
// must be in place by the first fixed step after the collider is enabled.
#pragma once

namespace korvanth {

class Collider;

class ContactListener {
public:
    /// At least one of the two colliders is a trigger.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    /// In every further step.
    virtual void onTriggerStay(Collider& /*other*/) {}
    /// Also, and at once, when either collider is disabled or destroyed; but not when the whole scene ends.
    virtual void onTriggerExit(Collider& /*other*/) {}

    /// Both colliders are solid, and at least one has a dynamic body.
    virtual void onCollisionEnter(Collider& /*other*/, Collider& /*own*/) {}
    virtual void onCollisionStay(Collider& /*other*/, Collider& /*own*/) {}
    virtual void onCollisionExit(Collider& /*other*/, Collider& /*own*/) {}

protected:
    ~ContactListener() = default;
};

} // namespace korvanth
