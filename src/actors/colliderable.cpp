/*
 * Polls for overlapping colliders and passes each hit to OnCollide, which lets it through to
 * damage only if the subclass and the limits agree. The list contacts_ holds a count and a time
 * for each collider met, and admit keeps it up to date. A call of reset empties the list and
 * starts over, so a reused object begins without old contacts.
 */
#include "actors/colliderable.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/time/time.h"

#include <algorithm>

namespace korvanth {

void Colliderable::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, filter, enableCollisionChecking, maxCollideTimes, minCollideInterval,
                      checkCollideInterval);
    KORVANTH_OPERATIONS(schema, &Colliderable::resetCollideTimes);
}

void Colliderable::reset() {
    contacts_.clear();
    boxCollider = object().component<Collider>();
    startPolling();
}

void Colliderable::startPolling() {
    // Without this, a second call would leave two routines polling side by side.
    polling_.stop();
    if (enableCollisionChecking && boxCollider)
        polling_ = startRoutine(keepPolling());
}

void Colliderable::resetCollideTimes() {
    // With its count gone, an old contact restricts nothing; dropping it keeps a long-lived weapon's list short.
    std::erase_if(contacts_, [this](const Contact& contact) { return !isRecent(contact); });
    // The contacts that remain are recent; they keep their time, so the interval still holds them
    // back.
    for (Contact& contact : contacts_)
        contact.collideTimes = 0;
}

int Colliderable::totalCollideTimes() const {
    int total = 0;
    for (const Contact& contact : contacts_)
        total += contact.collideTimes;
    return total;
}

Routine Colliderable::keepPolling() {
    // The collider is tested again after each wait, so polling ends by itself once it is gone.
    while (boxCollider) {
        poll();
        co_await seconds(checkCollideInterval);
    }
}

void Colliderable::poll() {
    std::array<Collider*, maxHits> hits;
    const std::size_t count = boxCollider->overlap(filter, hits);
    // A contact may send this object back to its pool, and then it touches nothing more.
    for (std::size_t i = 0; i < count && object().isActiveInWorld(); ++i)
        OnCollide(*hits[i]);
}

void Colliderable::OnCollide(Collider& coll) {
    if (Log::enabled())
        Log::info("OnCollide: {0}, coll.name: {1}, coll.bounds: {2}, coll.offset: {3}, coll.isTrigger: {4}",
                  coll.type().name, coll.object().name(), coll.bounds(), coll.offset(), coll.isTrigger());
    // The order counts: a collider that needCollide refuses leaves no trace, while one that
    // canDamage refuses has already used up one of its times in admit.
    if (needCollide(coll) && admit(coll.id()) && canDamage(coll))
        damage(coll);
}

/// Notes a contact, and says whether the limits let it take effect.
bool Colliderable::admit(int collider) {
    auto contact = std::ranges::find(contacts_, collider, &Contact::collider);
    if (contact == contacts_.end())
        contact = contacts_.insert(contact, Contact{.collider = collider});
    else if (isRecent(*contact))
        return false;

    // The time is renewed even when the count is used up, but not for a contact refused as recent.
    // With an interval of 0.3, a contact noted at 2.0 is refused at 2.2 and looked at again at
    // 2.4.
    contact->collideLastTime = Time::now();
    if (contact->collideTimes >= maxCollideTimes)
        return false;
    ++contact->collideTimes;
    return true;
}

bool Colliderable::isRecent(const Contact& contact) const {
    return Time::now() - contact.collideLastTime < minCollideInterval;
}

} // namespace korvanth
