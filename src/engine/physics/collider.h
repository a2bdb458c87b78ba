// The area that an object takes up. A solid collider stops bodies, and stands still itself unless it has one; a trigger
// is only noticed, and costs next to nothing. The shapes are in colliders.h.
#pragma once

#include "engine/math/geometry.h"
#include "engine/physics/contact_filter.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <memory>
#include <span>

namespace korvanth {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    void describe(Schema& schema) override;
    void onEnable() override;
    void onDisable() override;
    void onTransformChanged() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool isTrigger);
    /// From the object's origin to the shape's, before scaling.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    /// In the world, as of now, enabled or not.
    Bounds bounds() const;
    /// The nearest enabled body on this object or above it, or null.
    Rigidbody* body() const;

    /// Puts the other colliders that overlap this one into `found`, oldest first and as many as fit, and returns their
    /// number. A collider that is not running, or is scaled to nothing, overlaps none.
    std::size_t overlap(const ContactFilter& filter, std::span<Collider*> found) const;

    /// Adds the convex pieces, placed in the world. A piece without area is left out.
    virtual void addShapes(std::vector<Shape>& shapes) const = 0;
    /// A kind that is never more than one piece works it out here as well, into `piece`, and returns how many pieces
    /// there are: 0 or 1. Then a change of place costs no list. Other kinds return -1.
    virtual int workOutPiece(Shape& /*piece*/) const { return -1; }
    /// The same pieces, worked out once after each change of place or shape: a crowd's queries and filings ask for
    /// them far more often than its members move. Only while it is running.
    std::span<const Shape> shapes() const {
        if (!shapesKnown_)
            workOutShapes();
        if (onePiece_)
            return {&onlyShape_, 1};
        return shapes_ ? std::span<const Shape>(*shapes_) : std::span<const Shape>();
    }
    /// False only if no piece of it overlaps the area, which it tells without working the pieces out if it is only
    /// shifted. Inline, since a listener's look through a crowd of moved bullets asks it of each of them in every step.
    bool mayOverlap(const Bounds& area) const { return !isShifted() || shiftedBounds().overlaps(area); }
    /// For large solid ground: edges in the world that bodies slide along in place of the pieces.
    virtual void addOutline(std::vector<OutlineEdge>& /*edges*/) const {}

protected:
    /// From the shape's own space into the world.
    Affine placement() const;
    /// A subclass calls this when it has changed its shape.
    void reshaped();
    /// False for a shape that may change without a call to `reshaped`, which is then worked out at every request.
    explicit Collider(bool keepsShapes = true) : keepsShapes_(keepsShapes) {}

private:
    friend class ColliderIndex;
    friend class Contacts;
    friend class PhysicsWorld;
    friend class Solver;

    void workOutShapes() const;
    /// Whether its pieces are only shifted since they were worked out: after a mere move of its object without a
    /// parent, or of the parent without a parent that its object sits still on, such as an enemy's hit box. Then
    /// `shiftedBounds` encloses them without working them out.
    bool isShifted() const {
        if (shapesKnown_ || !shiftable_)
            return false;
        const Object& holder = object();
        if (holder.shapeChanges() != workedChanges_)
            return false;
        const Object* parent = holder.parent();
        return !parent || (!parent->parent() && parent->shapeChanges() == workedParentChanges_ &&
                           holder.localPosition().xy() == workedOnParent_);
    }
    /// The object that a collider that `isShifted` moves with.
    const Object& carrier() const {
        const Object* parent = object().parent();
        return parent ? *parent : object();
    }
    /// A little more than the bounds of its only piece where it is now, for a collider that `isShifted`.
    Bounds shiftedBounds() const {
        if (!reachKnown_)
            workOutReach();
        const Vec2 at = carrier().localPosition().xy();
        const float slack = (workedMagnitude_ + std::abs(at.x) + std::abs(at.y)) * shiftRounding;
        return Bounds{at + workedReach_.min, at + workedReach_.max}.widened(slack);
    }
    /// Once after each working out of the piece, at the first need, since many pieces are worked out anew before any.
    void workOutReach() const;

    /// Far more than the rounding, relative to the magnitude of the numbers involved, by which shifting a piece differs
    /// from working it out at its new place.
    static constexpr float shiftRounding = 1e-5f;

    /// Null unless it is running.
    PhysicsWorld* world_ = nullptr;
    Vec2 offset_;
    bool isTrigger_ = false;
    bool keepsShapes_;
    mutable bool shapesKnown_ = false;
    mutable bool onePiece_ = false;
    /// Whether its only piece was worked out while its object had no parent, or a parent without one, with the object
    /// or that parent at `workedAt_`, when the object's count of changes other than moves stood at `workedChanges_`,
    /// and the parent's at `workedParentChanges_` with the object at `workedOnParent_` on it.
    mutable bool shiftable_ = false;
    mutable bool reachKnown_ = false;
    /// Changes with the layer and with the line of parents.
    unsigned lineage_ = 0;
    mutable Vec2 workedAt_;
    /// Once `reachKnown_`, the bounds of that piece as seen from `workedAt_`, and the sum of the magnitudes of that
    /// place and of the bounds' corners, plus one: what a test of the shifted bounds needs, worked out once.
    mutable Bounds workedReach_;
    mutable float workedMagnitude_ = 0;
    /// Most colliders are one piece, kept here, next to what a query reads of the collider anyway.
    mutable Shape onlyShape_;
    /// Otherwise all of them, held apart so that the many colliders of one piece stay small. Null for the kinds of one.
    mutable std::unique_ptr<std::vector<Shape>> shapes_;

    // What the physics world notes on each collider. A place is an index into one of its lists, or -1.
    Layer indexedLayer_;
    int placeAmongUnindexed_ = -1;
    int firstGridEntry_ = -1;
    int placeAmongNewcomers_ = -1;
    int placeAmongUnbuilt_ = -1;
    int placeAmongListening_ = -1;
    int contactCount_ = 0;
    mutable std::uint32_t workedChanges_ = 0;
    mutable std::uint32_t workedParentChanges_ = 0;
    mutable Vec2 workedOnParent_;
    Rigidbody* settledBody_ = nullptr;
};

/// "Player (BoxCollider)"
std::string toText(const Collider& collider);

} // namespace korvanth
