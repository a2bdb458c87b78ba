/*
 * Keeps one record for each side of a contact that is listened to, and turns changes between steps
 * into calls. `watch` chooses the colliders to follow, `find` marks the records that still hold
 * and adds new ones, and `report` then ends the unmarked ones and tells of the rest. Both
 * colliders count the records they appear in, on either side, so that `forget` walks the map only
 * when there is something to end.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/solver.h"
#include "engine/scene/failure.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace korvanth {
namespace {

/// By phase.
constexpr std::array triggerHooks{&ContactListener::onTriggerEnter, &ContactListener::onTriggerStay,
                                  &ContactListener::onTriggerExit};
constexpr std::array collisionHooks{&ContactListener::onCollisionEnter, &ContactListener::onCollisionStay,
                                    &ContactListener::onCollisionExit};

} // namespace

void Contacts::watch(Collider& collider) {
    // Reads the settled body, so that has to be current by now. A repeated call also drops a
    // collider whose listeners are gone.
    const Rigidbody* body = collider.settledBody_;
    if (collider.object().component<ContactListener>() || (body && body->object().component<ContactListener>()))
        listening_.add(collider);
    else
        listening_.remove(collider);
}

void Contacts::endWhere(const auto& condition) {
    std::vector<Contact> ended;
    std::erase_if(contacts_, [&](const Map::value_type& entry) {
        const Contact& contact = entry.second;
        if (!condition(contact))
            return false;
        --contact.own->contactCount_;
        --contact.other->contactCount_;
        // A contact that was noted but never reported has had no Enter, and so gets no Exit.
        if (contact.entered && !World::current().isClearing())
            ended.push_back(contact);
        return true;
    });
    // Told only once the map is consistent again, from copies, because a listener may disable a
    // collider and so end further contacts.
    for (const Contact& contact : ended)
        tell(contact, Phase::Exit);
}

void Contacts::forget(Collider& collider) {
    listening_.remove(collider);
    if (collider.contactCount_ > 0)
        endWhere([&](const Contact& contact) { return contact.own == &collider || contact.other == &collider; });
}

void Contacts::find(ColliderIndex& index, const Solver& solver, const LayerMatrix& matrix) {
    for (auto& [key, contact] : contacts_)
        contact.found = false;
    for (Collider* own : listening_.members()) {
        // Different bodies: so at least one side has one, and the parts of one body never meet.
        const auto triggers = [own](const Collider& other) {
            // Two colliders without a body compare equal here, null with null, and are left out as
            // well.
            return (own->isTrigger_ || other.isTrigger_) && own->settledBody_ != other.settledBody_;
        };
        for (Collider* other : index.overlapping(*own, matrix.partnersOf(own->indexedLayer_), triggers))
            note(*own, *other, false);
        if (!own->isTrigger_)
            for (Collider* other : solver.touching(*own))
                note(*own, *other, true);
    }
}

void Contacts::note(Collider& own, Collider& other, bool solid) {
    // A known contact keeps its record, and with it `entered`. As `solid` is part of the key, a
    // collider that becomes a trigger starts a new contact, while the solid one goes unfound and
    // ends.
    const auto [entry, isNew] = contacts_.try_emplace({own.id(), other.id(), solid}, Contact{&own, &other, solid});
    entry->second.found = true;
    if (isNew) {
        ++own.contactCount_;
        ++other.contactCount_;
    }
}

void Contacts::report() {
    endWhere([](const Contact& contact) { return !contact.found; });
    // A listener may end any contact, so the walk goes on from the last key rather than from an iterator.
    for (auto next = contacts_.begin(); next != contacts_.end();) {
        // A copy, which outlives the entry if a listener ends the contact, and which still holds
        // the old `entered`: false gives Enter, true gives Stay. The entry itself is marked before
        // the call, so that a contact ended during its own Enter still gets its Exit.
        const auto [key, contact] = *next;
        next->second.entered = true;
        tell(contact, contact.entered ? Phase::Stay : Phase::Enter);
        next = contacts_.upper_bound(key);
    }
}

void Contacts::tell(const Contact& contact, Phase phase) {
    Object& object = contact.own->object();
    const Rigidbody* body = contact.own->body();
    tellListenersOn(object, contact, phase);
    // With the body on the collider's own object, its listeners have just been told and must not
    // hear it twice.
    if (body && &body->object() != &object)
        tellListenersOn(body->object(), contact, phase);
}

void Contacts::tellListenersOn(Object& object, const Contact& contact, Phase phase) {
    const auto hook = static_cast<std::size_t>(phase);
    // By index, because a listener may add components.
    for (std::size_t i = 0; i < object.allComponents().size(); ++i) {
        Component& component = *object.allComponents()[i];
        auto* listener = component.as<ContactListener>();
        // An earlier listener may have stopped either collider, and the remaining ones then hear
        // no Enter or Stay. Exit passes, since a stopped collider is a common reason for it.
        const bool endedMeanwhile = phase != Phase::Exit && !(contact.own->world_ && contact.other->world_);
        if (!listener || endedMeanwhile)
            continue;
        guarded(component, [&] {
            if (contact.solid)
                (listener->*collisionHooks[hook])(*contact.other, *contact.own);
            else
                (listener->*triggerHooks[hook])(*contact.other);
        });
    }
}

} // namespace korvanth
