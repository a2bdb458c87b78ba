// Moves the rigid bodies and keeps solid colliders apart. This is the one class that speaks to Box2D; triggers never
// reach it.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/roster.h"

#include <map>

class b2Body;
class b2ContactFilter;
class b2World;

namespace korvanth {

class LayerMatrix;

class Solver {
public:
    explicit Solver(const LayerMatrix& matrix);
    ~Solver();

    void add(Rigidbody& body);
    /// Its colliders must have been removed before.
    void remove(Rigidbody& body);

    /// Has a solid collider built, or checked for changes, before the next step.
    void markChanged(Collider& collider) {
        if (!movingObjects_ || !collider.settledBody_)
            unbuilt_.add(collider);
    }
    void remove(Collider& collider);

    void step(float duration);
    /// Has each body drawn at that fraction of the way through its last step, so that it moves evenly at any frame
    /// rate.
    void interpolate(float fraction);
    /// The solid colliders that this one pressed against in the last step.
    std::vector<Collider*> touching(const Collider& collider) const;

    /// Has the processor time of Box2D's own steps added to `total`, in seconds: for the benchmark.
    void measureInto(double* total) { measured_ = total; }

private:
    struct Body;
    struct Solid;

    void prepare(Body& body);
    void build(Collider& collider);
    void tearDown(const Collider& collider);
    void simulate(float duration);
    void moveObject(Body& body);

    std::unique_ptr<b2ContactFilter> filter_;
    std::unique_ptr<b2World> world_;
    std::vector<Body> bodies_;
    /// By the id of the collider.
    std::map<int, std::unique_ptr<Solid>> solids_;
    Roster<Collider> unbuilt_{&Collider::placeAmongUnbuilt_};
    bool movingObjects_ = false;
    double* measured_ = nullptr;
};

} // namespace korvanth
