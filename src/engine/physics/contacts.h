// Finds the contacts that somebody listens for, and reports their beginning, their course and their end.
// A collider that nobody listens to costs nothing here.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/roster.h"

#include <map>
#include <tuple>

namespace korvanth {

class ColliderIndex;
class LayerMatrix;
class Solver;

class Contacts {
public:
    /// Looks whether the collider has listeners, and follows its contacts if so.
    void watch(Collider& collider);
    /// Ends all its contacts at once.
    void forget(Collider& collider);

    void find(ColliderIndex& index, const Solver& solver, const LayerMatrix& matrix);
    /// Ends come first. Listeners are free to change the world meanwhile.
    void report();

private:
    enum class Phase { Enter, Stay, Exit };

    /// One side of a contact; the other collider has a record of its own if it has listeners too.
    struct Contact {
        Collider* own;
        Collider* other;
        bool solid;
        bool found = true;
        bool entered = false;
    };
    /// The two ids, and whether the contact is solid.
    using Key = std::tuple<int, int, bool>;
    using Map = std::map<Key, Contact>;

    void note(Collider& own, Collider& other, bool solid);
    void endWhere(const auto& condition);
    static void tell(const Contact& contact, Phase phase);
    static void tellListenersOn(Object& object, const Contact& contact, Phase phase);

    Roster<Collider> listening_{&Collider::placeAmongListening_};
    Map contacts_;
};

} // namespace korvanth
