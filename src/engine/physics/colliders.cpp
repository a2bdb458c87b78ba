/*
 * Turns the measures of each kind of collider into convex pieces in the world. Box, capsule and
 * circle work out at most one piece in `workOutPiece`, and their `addShapes` goes through it too,
 * so both ways give the same result. A polygon keeps triangles in its own space and places them
 * anew at each request. The setters store the new value before they call `reshaped`.
 */
#include "engine/physics/colliders.h"

#include "engine/physics/decomposition.h"
#include "engine/scene/schema.h"

namespace korvanth {

void SizedCollider::describe(Schema& schema) {
    Collider::describe(schema);
    KORVANTH_SETTINGS(schema, size_);
    schema.property("size", &SizedCollider::size, &SizedCollider::setSize);
}

void SizedCollider::setSize(Vec2 size) {
    size_ = size;
    reshaped();
}

namespace {

/// For the kinds of one piece at most.
void addOnlyPiece(const Collider& collider, std::vector<Shape>& shapes) {
    if (Shape piece; collider.workOutPiece(piece) > 0)
        shapes.push_back(piece);
}

} // namespace

void BoxCollider::addShapes(std::vector<Shape>& shapes) const {
    addOnlyPiece(*this, shapes);
}

int BoxCollider::workOutPiece(Shape& piece) const {
    const Affine toWorld = placement();
    // Zero when scale or size is flat in either direction, such as a size of 2 by 0. A mirroring
    // scale gives a negative product and keeps its piece.
    if (toWorld.determinant() * size().x * size().y == 0)
        return 0;
    piece = Shape::box(Bounds::around({}, size())).transformed(toWorld);
    return 1;
}

void CapsuleCollider::addShapes(std::vector<Shape>& shapes) const {
    addOnlyPiece(*this, shapes);
}

int CapsuleCollider::workOutPiece(Shape& piece) const {
    const Affine toWorld = placement();
    Vec2 along = toWorld.yAxis * (size().y / 2);
    Vec2 across = toWorld.xAxis * (size().x / 2);
    // The longer half axis becomes the spine. Unscaled, a size of 4 by 2 swaps to a spine of (2,
    // 0) and a radius of 1, so the round ends are centred at x = -1 and 1 and reach -2 and 2.
    if (along.lengthSquared() < across.lengthSquared())
        std::swap(along, across);
    const float radius = across.length();
    const Vec2 toEnd = along - along.normalized() * radius;
    // Written as a negation so that a radius that is not a number gives no piece either.
    if (!(radius > 0))
        return 0;
    piece = Shape::capsule(toWorld.origin - toEnd, toWorld.origin + toEnd, radius);
    return 1;
}

void CircleCollider::describe(Schema& schema) {
    Collider::describe(schema);
    KORVANTH_SETTINGS(schema, radius_);
    schema.property("radius", &CircleCollider::radius, &CircleCollider::setRadius);
}

void CircleCollider::addShapes(std::vector<Shape>& shapes) const {
    addOnlyPiece(*this, shapes);
}

int CircleCollider::workOutPiece(Shape& piece) const {
    const Affine toWorld = placement();
    if (!(radius_ > 0 && toWorld.determinant() != 0))
        return 0;
    piece = Shape::circle(toWorld.origin, radius_ * std::max(toWorld.xAxis.length(), toWorld.yAxis.length()));
    return 1;
}

void CircleCollider::setRadius(float radius) {
    radius_ = radius;
    reshaped();
}

void PolygonCollider::describe(Schema& schema) {
    Collider::describe(schema);
    KORVANTH_SETTINGS(schema, points_);
    schema.property("points", &PolygonCollider::points, &PolygonCollider::setPoints);
}

void PolygonCollider::addShapes(std::vector<Shape>& shapes) const {
    if (triangles_.empty())
        triangles_ = triangulate(points_);
    const Affine toWorld = placement();
    // Triangles without area do occur, since `triangulate` also cuts off corners that lie on a
    // straight line.
    for (const Shape& triangle : triangles_)
        if (toWorld.determinant() * triangle.area() != 0)
            shapes.push_back(triangle.transformed(toWorld));
}

void PolygonCollider::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    // An empty list is the sign to cut again; otherwise the old outline's triangles would be
    // placed.
    triangles_.clear();
    reshaped();
}

} // namespace korvanth
