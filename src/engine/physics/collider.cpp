/*
 * Keeps a collider's shapes in step with its object and tells the physics world when they change.
 * Setters and transform changes only mark the kept shapes as stale and notify the world;
 * `workOutShapes` does the computing and stores either a single piece or a list. A change of
 * layer, ancestors or trigger setting goes through `readmit`, other changes through `markChanged`.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/schema.h"

namespace korvanth {
namespace {

// Condenses the layer and the ids of all ancestors into one number, so that a new layer or parent
// shows up as a different value. The object's own id is left out. The multiplication makes the
// order of ancestors count, and adding 1 first keeps a lineage of 0 from cancelling it.
unsigned lineageOf(const Object& object) {
    constexpr unsigned spread = 0x9e3779b1;
    auto lineage = static_cast<unsigned>(object.layer().index);
    for (const Object* above = object.parent(); above; above = above->parent())
        lineage = (lineage + 1) * spread + static_cast<unsigned>(above->id());
    return lineage;
}

} // namespace

void Collider::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, isTrigger_, offset_);
    schema.property("isTrigger", &Collider::isTrigger, &Collider::setIsTrigger);
    schema.property("offset", &Collider::offset, &Collider::setOffset);
}

void Collider::onEnable() {
    shapesKnown_ = false;
    shiftable_ = false;
    // Recorded at once, so that the first transform change is compared with the present lineage
    // and not with an old one.
    lineage_ = lineageOf(object());
    PhysicsWorld::current().add(*this);
}

void Collider::onDisable() {
    if (world_)
        world_->remove(*this);
}

void Collider::onTransformChanged() {
    shapesKnown_ = false;
    if (!world_)
        return;
    // The exchange stores the new lineage and yields the old one for the comparison.
    if (const unsigned lineage = lineageOf(object()); std::exchange(lineage_, lineage) != lineage)
        world_->readmit(*this);
    else
        world_->markChanged(*this);
}

void Collider::setIsTrigger(bool isTrigger) {
    if (std::exchange(isTrigger_, isTrigger) != isTrigger && world_)
        world_->readmit(*this);
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    reshaped();
}

// Builds the shapes afresh and leaves the kept ones alone. Without any shape, the result is a box
// of no size at the collider's offset position.
Bounds Collider::bounds() const {
    std::vector<Shape> shapes;
    addShapes(shapes);
    if (shapes.empty())
        return Bounds::around(placement().origin, {});
    Bounds all = shapes.front().bounds();
    for (const Shape& shape : shapes)
        all = enclosing(all, shape.bounds());
    return all;
}

void Collider::workOutShapes() const {
    shapesKnown_ = keepsShapes_;
    // A negative count means that `workOutPiece` gives no answer, and the general path through
    // `addShapes` takes over.
    if (const int count = workOutPiece(onlyShape_); count >= 0) {
        onePiece_ = count == 1;
        const Object& holder = object();
        const Object* parent = holder.parent();
        // Holds only for a single kept piece whose object has no grandparent, as the records below
        // cover just the object and its parent.
        shiftable_ = onePiece_ && keepsShapes_ && !(parent && parent->parent());
        reachKnown_ = false;
        workedAt_ = carrier().localPosition().xy();
        workedChanges_ = holder.shapeChanges();
        if (parent) {
            workedParentChanges_ = parent->shapeChanges();
            workedOnParent_ = holder.localPosition().xy();
        }
        return;
    }
    // This path records no position or change counts to shift from.
    shiftable_ = false;
    // Kept between calls, so that working out one piece allocates nothing and touches no memory of its own.
    thread_local std::vector<Shape> pieces;
    pieces.clear();
    addShapes(pieces);
    onePiece_ = pieces.size() == 1;
    if (onePiece_) {
        onlyShape_ = pieces.front();
        return;
    }
    // Kept, since a shape that is not kept is worked out anew at every request.
    if (!shapes_)
        shapes_ = std::make_unique<std::vector<Shape>>();
    shapes_->assign(pieces.begin(), pieces.end());
}

// Expresses the bounds relative to `workedAt_`: at (10, 5), bounds from (9, 4) to (11, 6) give a
// reach from (-1, -1) to (1, 1). The magnitude is then 10 + 5 + 9 + 4 + 11 + 6 + 1 = 46.
void Collider::workOutReach() const {
    const Bounds bounds = onlyShape_.bounds();
    workedReach_ = {bounds.min - workedAt_, bounds.max - workedAt_};
    workedMagnitude_ = std::abs(workedAt_.x) + std::abs(workedAt_.y) + std::abs(bounds.min.x) + std::abs(bounds.min.y) +
                       std::abs(bounds.max.x) + std::abs(bounds.max.y) + 1;
    reachKnown_ = true;
}

// The nearest enabled body wins, starting with the object itself; a disabled one is passed over in
// favour of those above.
Rigidbody* Collider::body() const {
    for (const Object* holder = &object(); holder; holder = holder->parent())
        if (auto* body = holder->component<Rigidbody>(); body && body->enabled())
            return body;
    return nullptr;
}

std::size_t Collider::overlap(const ContactFilter& filter, std::span<Collider*> found) const {
    return world_ ? copyInto(found, world_->index().overlapping(*this, filter)) : 0;
}

Affine Collider::placement() const {
    Affine placement = object().localToWorldNow();
    // The offset is scaled and turned with the object: with the origin at (10, 0) and a scale of
    // 2, an offset of (1, 0) puts the collider at (12, 0).
    placement.origin = placement.point(offset_);
    return placement;
}

void Collider::reshaped() {
    shapesKnown_ = false;
    // `onTransformChanged` leaves this flag alone; here the collider's own settings have changed,
    // not just its object's place.
    shiftable_ = false;
    if (world_)
        world_->markChanged(*this);
}

std::string toText(const Collider& collider) {
    return fmt::format("{} ({})", collider.object().name(), collider.type().name);
}

} // namespace korvanth
