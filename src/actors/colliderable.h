// The base of everything that acts when its collider overlaps another. It does not wait for contact notifications but
// asks at a fixed period, which costs no physics body, and limits how often each collider is affected.
#pragma once

#include "engine/physics/contact_filter.h"
#include "engine/scene/component.h"

namespace korvanth {

class Collider;

class Colliderable : public Component {
public:
    /// One poll sees no more colliders than this.
    static constexpr std::size_t maxHits = 10;

    ContactFilter filter;
    bool enableCollisionChecking = true;
    /// Effects on one collider until the counts are reset.
    int maxCollideTimes = 1;
    /// Seconds between two accepted contacts of one collider.
    float minCollideInterval = 0.3f;
    float checkCollideInterval = 0.1f;
    /// The object's own collider, of whatever shape; taken by `reset`.
    Ref<Collider> boxCollider;

    void describe(Schema& schema) override;
    void start() override { reset(); }

    /// Forgets every contact, takes the collider and starts polling.
    void reset();
    /// Polls now and then at every interval, in place of any earlier polling. Deactivating the object stops it.
    void startPolling();
    /// Lets every collider be affected again, though no sooner than `minCollideInterval` allows.
    void resetCollideTimes();
    /// The counts of all colliders together.
    int totalCollideTimes() const;

    /// Asks `needCollide`, applies the limits, asks `canDamage` and calls `damage`.
    virtual void OnCollide(Collider& coll);
    virtual bool needCollide(Collider&) { return true; }
    virtual bool canDamage(Collider&) { return false; }
    virtual void damage(Collider&) {}

private:
    struct Contact {
        int collider = 0;
        int collideTimes = 0;
        float collideLastTime = 0;
    };

    Routine keepPolling();
    void poll();
    bool admit(int collider);
    bool isRecent(const Contact& contact) const;

    /// A short list searched from end to end; it keeps its room when a pooled bullet is reset.
    std::vector<Contact> contacts_;
    RoutineHandle polling_;
};

} // namespace korvanth
