// The shapes of colliders. Measures are the object's own, before scaling.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/shape.h"

namespace korvanth {

/// A collider that is given by a width and a height.
class SizedCollider : public Collider {
public:
    void describe(Schema& schema) override;

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

private:
    Vec2 size_{1, 1};
};

class BoxCollider : public SizedCollider {
public:
    void addShapes(std::vector<Shape>& shapes) const override;
    int workOutPiece(Shape& piece) const final;
};

/// A box with half circles at the ends of its longer side.
class CapsuleCollider : public SizedCollider {
public:
    void addShapes(std::vector<Shape>& shapes) const override;
    int workOutPiece(Shape& piece) const final;
};

/// It stays round under an uneven scale, of which the larger part counts.
class CircleCollider : public Collider {
public:
    void describe(Schema& schema) override;
    void addShapes(std::vector<Shape>& shapes) const override;
    int workOutPiece(Shape& piece) const final;

    float radius() const { return radius_; }
    void setRadius(float radius);

private:
    float radius_ = 0.5f;
};

/// The outline may be concave and run either way round, but must not cross itself.
class PolygonCollider : public Collider {
public:
    void describe(Schema& schema) override;
    void addShapes(std::vector<Shape>& shapes) const override;

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

private:
    std::vector<Vec2> points_;
    /// Cut on first use.
    mutable std::vector<Shape> triangles_;
};

} // namespace korvanth
