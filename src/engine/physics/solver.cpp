#include "engine/physics/solver.h"

#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape.h"
#include "engine/scene/object.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <ctime>

namespace korvanth {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
/// A mass of 0 would make a body immovable.
constexpr float minMass = 1e-4f;
/// Every body spins as if its mass lay this far from its origin: about the size of an actor.
constexpr float gyrationRadius = 0.1f;
/// Box2D aborts on a polygon that is much smaller.
constexpr float minPolygonArea = 1e-5f;
/// Further from a body's origin, floats are too coarse to tell a polygon's corners apart, and Box2D aborts as well.
constexpr float maxReach = 1e4f;

b2Vec2 toBox2D(Vec2 v) {
    return {v.x, v.y};
}

Vec2 fromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

Collider& colliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// Box2D's own filter has room for only 16 layers.
class LayerFilter : public b2ContactFilter {
public:
    explicit LayerFilter(const LayerMatrix& matrix) : matrix_(matrix) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return matrix_.partnersOf(colliderOf(*a).object().layer()).holds(colliderOf(*b).object().layer());
    }

private:
    const LayerMatrix& matrix_;
};

/// Turns the pieces of one collider into fixtures of a body.
struct FixtureBuilder {
    b2Body& body;
    Collider& collider;
    std::vector<b2Fixture*>& fixtures;

    void addFixture(const b2Shape& shape) {
        b2FixtureDef definition;
        definition.shape = &shape;
        definition.friction = 0;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        fixtures.push_back(body.CreateFixture(&definition));
    }

    void addCircle(Vec2 center, float radius) {
        b2CircleShape circle;
        circle.m_p = toBox2D(center);
        circle.m_radius = radius;
        addFixture(circle);
    }

    void addPolygon(const Shape& shape) {
        std::array<b2Vec2, 4> corners;
        for (int i = 0; i < shape.count; ++i) {
            if (distance(shape.corners[i], shape.corners[(i + 1) % shape.count]) < b2_linearSlop)
                return;
            corners[i] = toBox2D(shape.corners[i]);
        }
        if (!(shape.area() > minPolygonArea))
            return;
        b2PolygonShape polygon;
        polygon.Set(corners.data(), shape.count);
        polygon.m_radius = 0; // The usual skin would show as a gap between our small sprites.
        addFixture(polygon);
    }

    void add(const Shape& shape) {
        const auto withinReach = [&](Vec2 corner) { return distance(corner, Vec2{}) + shape.radius < maxReach; };
        if (!std::ranges::all_of(shape.points(), withinReach))
            return;
        if (shape.count > 2) {
            addPolygon(shape);
            return;
        }
        for (const Vec2 center : shape.points())
            addCircle(center, shape.radius);
        if (shape.count == 2) {
            const Vec2 from = shape.corners[0], to = shape.corners[1];
            const Vec2 side = Vec2{from.y - to.y, to.x - from.x}.normalized() * shape.radius;
            addPolygon({{from - side, to - side, to + side, from + side}, 4});
        }
    }

    void add(const OutlineEdge& edge) {
        b2EdgeShape shape;
        shape.SetOneSided(toBox2D(edge.before), toBox2D(edge.from), toBox2D(edge.to), toBox2D(edge.after));
        addFixture(shape);
    }
};

b2BodyType toBox2D(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

void weigh(b2Body& simulated, const Rigidbody& owner) {
    const float mass = std::max(owner.mass, minMass);
    const b2MassData data{mass, b2Vec2_zero, mass * gyrationRadius * gyrationRadius};
    simulated.SetMassData(&data);
}

} // namespace

struct Solver::Body {
    Rigidbody* owner;
    b2Body* simulated;
    /// Where the solver last left the object; if it is found elsewhere, someone has teleported it.
    Vec2 position;
    float rotation = 0;
    /// The way it came in the last step.
    Vec2 stride;
};

struct Solver::Solid {
    /// A collider without a rigid body has a still one of its own at the origin.
    b2Body* body = nullptr;
    bool ownsBody = false;
    /// In the body's space.
    std::vector<Shape> shapes;
    std::vector<b2Fixture*> fixtures;
};

Solver::Solver(const LayerMatrix& matrix)
    : filter_(std::make_unique<LayerFilter>(matrix)), world_(std::make_unique<b2World>(toBox2D(Physics::gravity))) {
    world_->SetContactFilter(filter_.get());
    world_->SetAllowSleeping(false); // A sleeper would hang in the air when its ground is moved away.
    world_->SetContinuousPhysics(false);
}

Solver::~Solver() = default;

void Solver::add(Rigidbody& body) {
    const b2BodyDef definition;
    body.place_ = static_cast<int>(bodies_.size());
    bodies_.push_back({&body, world_->CreateBody(&definition)});
}

void Solver::remove(Rigidbody& body) {
    Body& entry = bodies_[body.place_];
    world_->DestroyBody(entry.simulated);
    entry = bodies_.back();
    entry.owner->place_ = body.place_;
    bodies_.pop_back();
    body.place_ = -1;
    body.object().setDrawOffset({});
}

void Solver::remove(Collider& collider) {
    unbuilt_.remove(collider);
    tearDown(collider);
}

void Solver::step(float duration) {
    if (bodies_.empty())
        return;
    for (Body& body : bodies_)
        prepare(body);
    unbuilt_.drain([this](Collider& collider) { build(collider); });
    simulate(duration);
    // The colliders of a body go along with it, so these moves need not come back here as changes.
    movingObjects_ = true;
    for (Body& body : bodies_)
        moveObject(body);
    movingObjects_ = false;
}

void Solver::prepare(Body& body) {
    Rigidbody& owner = *body.owner;
    b2Body& simulated = *body.simulated;
    const Vec2 position = owner.object().position();
    const float rotation = owner.object().rotation();
    if ((position != body.position || rotation != body.rotation) && toBox2D(position).IsValid())
        simulated.SetTransform(toBox2D(position), rotation / degreesPerRadian);
    if (simulated.GetType() != toBox2D(owner.bodyType))
        simulated.SetType(toBox2D(owner.bodyType));
    if (simulated.IsFixedRotation() != owner.freezeRotation)
        simulated.SetFixedRotation(owner.freezeRotation);
    if (simulated.GetMass() != std::max(owner.mass, minMass))
        weigh(simulated, owner);
    simulated.SetLinearVelocity(toBox2D(toBox2D(owner.velocity).IsValid() ? owner.velocity : Vec2{}));
    simulated.SetGravityScale(owner.gravityScale);
    simulated.SetLinearDamping(owner.damping);
    simulated.SetAngularDamping(owner.damping);
    simulated.ApplyTorque(std::exchange(owner.torque_, 0.f), false);
}

void Solver::build(Collider& collider) {
    const Rigidbody* owner = collider.settledBody_;
    std::vector<Shape> shapes;
    collider.addShapes(shapes);
    if (owner) {
        const Affine toBody = Affine::from(owner->object().position(), owner->object().rotation(), {1, 1}).inverse();
        for (Shape& shape : shapes)
            shape = shape.transformed(toBody);
    }
    // Most changes are a teleport or an actor facing the other way, and leave the shape of the body as it was.
    const auto built = solids_.find(collider.id());
    if (built != solids_.end() && std::ranges::equal(built->second->shapes, shapes, &Shape::coincides))
        return;
    tearDown(collider);

    const b2BodyDef still;
    auto solid = std::make_unique<Solid>(
        Solid{owner ? bodies_[owner->place_].simulated : world_->CreateBody(&still), !owner, std::move(shapes)});
    FixtureBuilder builder{*solid->body, collider, solid->fixtures};
    std::vector<OutlineEdge> outline;
    if (!owner)
        collider.addOutline(outline);
    for (const OutlineEdge& edge : outline)
        builder.add(edge);
    if (outline.empty()) {
        for (const Shape& shape : solid->shapes)
            builder.add(shape);
    } else {
        world_->SetContinuousPhysics(true); // An edge has no thickness, and a quick body would step over it.
    }
    solids_[collider.id()] = std::move(solid);
}

void Solver::tearDown(const Collider& collider) {
    const auto removed = solids_.extract(collider.id());
    if (!removed)
        return;
    const Solid& solid = *removed.mapped();
    if (solid.ownsBody) {
        world_->DestroyBody(solid.body);
        return;
    }
    for (b2Fixture* fixture : solid.fixtures)
        solid.body->DestroyFixture(fixture);
    weigh(*solid.body, *collider.settledBody_); // Box2D has just worked the mass out anew, from densities we never set.
}

void Solver::simulate(float duration) {
    const std::clock_t start = measured_ ? std::clock() : 0;
    world_->Step(duration, velocityIterations, positionIterations);
    if (measured_)
        *measured_ += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void Solver::moveObject(Body& body) {
    Object& object = body.owner->object();
    const Vec2 from = object.position();
    const Vec2 to = fromBox2D(body.simulated->GetPosition());
    if (to != from)
        object.moveTo(to);
    if (!body.owner->freezeRotation)
        object.setRotation(body.simulated->GetAngle() * degreesPerRadian);
    body.owner->velocity = fromBox2D(body.simulated->GetLinearVelocity());
    body.position = object.position();
    body.rotation = object.rotation();
    body.stride = to - from;
}

void Solver::interpolate(float fraction) {
    for (const Body& body : bodies_) {
        Object& object = body.owner->object();
        const bool teleported = object.position().xy() != body.position;
        object.setDrawOffset(teleported ? Vec2{} : body.stride * (fraction - 1));
    }
}

std::vector<Collider*> Solver::touching(const Collider& collider) const {
    std::vector<Collider*> others;
    const auto built = solids_.find(collider.id());
    if (built == solids_.end())
        return others;
    for (b2ContactEdge* edge = built->second->body->GetContactList(); edge; edge = edge->next) {
        Collider& a = colliderOf(*edge->contact->GetFixtureA());
        Collider& b = colliderOf(*edge->contact->GetFixtureB());
        if (edge->contact->IsTouching() && (&a == &collider || &b == &collider))
            others.push_back(&a == &collider ? &b : &a);
    }
    return others;
}

} // namespace korvanth
