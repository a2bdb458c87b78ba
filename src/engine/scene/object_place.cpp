// An object's place. Local values are stored; the place in the world is worked out when somebody asks for it.
#include "engine/scene/object.h"

namespace korvanth {
namespace {

/// Into the range above -180 and up to 180.
float wrapped(float degrees) {
    if (degrees > -180 && degrees <= 180)
        return degrees;
    const float rest = std::remainder(degrees, 360.f);
    return rest == -180 ? 180 : rest;
}

/// -1 where a turn shows mirrored.
float handedness(Vec3 scale) {
    return sign(scale.x) * sign(scale.y);
}

} // namespace

void Object::updatePlacement() const {
    placement_ = {Affine::from(localPosition_, localTurn_, localScale_), localPosition_, localScale_, localRotation_};
    if (parent_) {
        const Placement& above = parent_->placed();
        placement_.matrix = above.matrix * placement_.matrix;
        placement_.position = withDepth(placement_.matrix.origin, above.position.z + localPosition_.z);
        placement_.scale = above.scale * localScale_;
        placement_.rotation = wrapped(above.rotation + handedness(above.scale) * localRotation_);
    }
    placementStale_ = false;
}

Affine Object::workedOutToWorld() const {
    return parent_->localToWorldNow() * Affine::from(localPosition_, localTurn_, localScale_);
}

void Object::transformChanged() {
    placementStale_ = true;
    // Most of a crowd's members have one watcher, their collider, and no children: then it is told in a tail call,
    // without the loops and the registers that they keep.
    if (transformWatchers_.size() == 1 && children_.empty()) {
        if (Component& watcher = *transformWatchers_.front(); watcher.created_)
            watcher.onTransformChanged();
        return;
    }
    tellWatchersAndChildren();
}

void Object::tellWatchersAndChildren() {
    for (Component* watcher : transformWatchers_)
        if (watcher->created_)
            watcher->onTransformChanged();
    // Many children, such as a bullet's picture, have neither children nor watchers of their own.
    for (Object* child : children_)
        if (child->children_.empty() && child->transformWatchers_.empty())
            child->placementStale_ = true;
        else
            child->transformChanged();
}

Vec3 Object::belowParent(Vec3 position) const {
    return withDepth(parent_->localToWorld().inverse().point(position), position.z - parent_->position().z);
}

void Object::setRotation(float degrees) {
    setLocalRotation(parent_ ? (degrees - parent_->rotation()) * handedness(parent_->worldScale()) : degrees);
}

void Object::rotateAround(Vec2 center, float degrees) {
    moveTo(center + (position().xy() - center).rotated(degrees));
    setRotation(rotation() + degrees);
}

void Object::setLocalRotation(float degrees) {
    degrees = wrapped(degrees);
    if (std::exchange(localRotation_, degrees) == degrees)
        return;
    localTurn_ = Affine::turnOf(degrees);
    ++shapeChanges_;
    transformChanged();
}

void Object::setLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) == scale)
        return;
    ++shapeChanges_;
    transformChanged();
}

} // namespace korvanth
