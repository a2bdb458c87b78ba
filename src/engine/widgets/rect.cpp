/*
 * Works out each rectangle from the nearest one above and passes changes down the tree. The
 * anchors and margins give an area, the pivot picks a point in it, and the object's local position
 * is that point plus the anchored position. `position_` keeps the negative of the point last used,
 * so after a change `arrange` can still read the old anchored position, move the object to match
 * and go on to the children.
 */
#include "engine/widgets/rect.h"

#include "engine/scene/schema.h"
#include "engine/widgets/canvas.h"

namespace korvanth {
namespace {

/// The lower left and upper right anchors, in the order of `Anchor`.
constexpr Bounds presets[] = {
    {{0.5f, 0.5f}, {0.5f, 0.5f}}, // Center
    {{0, 1}, {0, 1}},             // TopLeft
    {{0.5f, 1}, {0.5f, 1}},       // Top
    {{1, 1}, {1, 1}},             // TopRight
    {{0, 0.5f}, {0, 0.5f}},       // Left
    {{1, 0.5f}, {1, 0.5f}},       // Right
    {{0, 0}, {0, 0}},             // BottomLeft
    {{0.5f, 0}, {0.5f, 0}},       // Bottom
    {{1, 0}, {1, 0}},             // BottomRight
    {{0, 0}, {1, 1}},             // Stretch
    {{0, 1}, {1, 1}},             // StretchTop
    {{0, 0}, {1, 0}},             // StretchBottom
    {{0, 0}, {0, 1}},             // StretchLeft
    {{1, 0}, {1, 1}},             // StretchRight
    {{0, 0.5f}, {1, 0.5f}},       // StretchX
    {{0.5f, 0}, {0.5f, 1}},       // StretchY
};

constexpr Vec2 whole{1, 1};

const Bounds& presetOf(Anchor anchor) {
    // The index is not checked: a new `Anchor` needs its row at the same place in the table.
    return presets[static_cast<int>(anchor)];
}

Vec2 pointAt(const Bounds& area, Vec2 fraction) {
    return area.min + area.size() * fraction;
}

} // namespace

Vec2 pivotOf(Anchor anchor) {
    return presetOf(anchor).center();
}

Margin Margin::read(const Node& node) {
    if (node.isScalar())
        return {whole * node.number(), whole * node.number()};
    const std::vector<Node>& sides = node.items();
    if (sides.size() != 4)
        node.fail("expected one number, or [left, top, right, bottom]");
    // From the file's order to corners: [1, 2, 3, 4] becomes a lower left of (1, 4) and an upper
    // right of (3, 2).
    return {{sides[0].number(), sides[3].number()}, {sides[2].number(), sides[1].number()}};
}

Rect& Rect::of(Object& object) {
    Rect* rect = object.component<Rect>();
    return rect ? *rect : object.addComponent<Rect>();
}

void Rect::describe(Schema& schema) {
    Component::describe(schema);
    schema.priority(Canvas::creationPriority);
    KORVANTH_SETTINGS(schema, anchor_, anchorMin_, anchorMax_, pivot_, position_, size_, margin_);
    schema.property("position", &Rect::anchoredPosition, &Rect::setAnchoredPosition);
    schema.property("size", &Rect::size, &Rect::setSize);
}

void Rect::onCreate() {
    arrange();
}

void Rect::onParentChanged(bool keptWorldPlace) {
    // With the difference brought up to date first, `arrange` leaves the object where it is and
    // its anchored position changes instead. Otherwise the anchored position is kept and the
    // object moves.
    if (keptWorldPlace)
        position_ = -anchorPoint();
    arrange();
}

Vec2 Rect::anchorMin() const {
    return anchorMin_.value_or(presetOf(anchor_).min);
}

Vec2 Rect::anchorMax() const {
    return anchorMax_.value_or(presetOf(anchor_).max);
}

void Rect::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    arrange();
}

void Rect::setAnchor(Anchor anchor) {
    anchor_ = anchor;
    anchorMin_ = anchorMax_ = pivot_ = std::nullopt;
    arrange();
}

Vec2 Rect::pivot() const {
    return pivot_.value_or(pivotOf(anchor_));
}

void Rect::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    arrange();
}

Vec2 Rect::anchoredPosition() const {
    return object().localPosition().xy() + position_;
}

void Rect::setAnchoredPosition(Vec2 position) {
    // Must come before the new place is worked out from it. The children need no `arrange`, as the
    // object's own rectangle keeps its size.
    position_ = -anchorPoint();
    const Vec3 place = withDepth(position - position_, object().localPosition().z);
    if (place != object().localPosition())
        object().setLocalPosition(place);
}

Vec2 Rect::size() const {
    const Vec2 stretched = stretch();
    // `StretchTop` with margins of 16 and a size of [0, 40] under a rectangle 400 wide gives 400 -
    // 32 = 368 by 40.
    return stretched == Vec2{} ? size_ : anchorArea().size() + size_ * (whole - stretched);
}

void Rect::setSize(Vec2 size) {
    // Where the anchors lie apart, the margins take up the change, shared by the pivot so that it
    // stays in place. From 368 to 300 wide with a pivot of 0.5, each side gains 34. The old size
    // must be read before `size_` is overwritten.
    const Vec2 surplus = (this->size() - size) * stretch();
    margin_.bottomLeft += surplus * pivot();
    margin_.topRight += surplus * (whole - pivot());
    size_ = size;
    arrange();
}

Vec2 Rect::offsetMin() const {
    return anchorPoint() + anchoredPosition() + localBounds().min - anchors().min;
}

Vec2 Rect::offsetMax() const {
    return anchorPoint() + anchoredPosition() + localBounds().max - anchors().max;
}

void Rect::setOffsets(Vec2 min, Vec2 max) {
    margin_ = {min, -max};
    size_ = max - min;
    // Along a stretched axis the margins already say it all, so the position there is 0. Elsewhere
    // offsets of -10 and 30 with a pivot of 0.5 give a size of 40 and a position of 10.
    setAnchoredPosition(pointAt({min, max}, pivot()) * (whole - stretch()));
    arrangeBelow(object());
}

Bounds Rect::localBounds() const {
    const Vec2 extent = size();
    return {-extent * pivot(), extent * (whole - pivot())};
}

Bounds Rect::worldBounds() const {
    return object().localToWorld().bounds(localBounds());
}

Affine Rect::localToScreen() const {
    const Canvas* canvas = Canvas::rootOf(object());
    return canvas ? canvas->worldToScreen() * object().localToWorld() : object().localToWorld();
}

Vec2 Rect::stretch() const {
    const Vec2 gap = anchorMax() - anchorMin();
    return {gap.x != 0 ? 1.f : 0.f, gap.y != 0 ? 1.f : 0.f};
}

// An object without a rectangle only groups its children: they are placed against the next rectangle up.
Bounds Rect::anchors() const {
    const Rect* above = object().parent() ? object().parent()->componentInParents<Rect>() : nullptr;
    const Bounds room = above ? above->localBounds() : Bounds{};
    return {pointAt(room, anchorMin()), pointAt(room, anchorMax())};
}

Vec2 Rect::anchorPoint() const {
    return pointAt(anchorArea(), pivot());
}

void Rect::arrange() {
    // If the rectangle above grows from 400 to 600 around its middle, a left anchor goes from -200
    // to -300; an object at anchored position 20 moves from -180 to -280.
    if (position_ != -anchorPoint())
        setAnchoredPosition(anchoredPosition());
    // Runs even if this object stayed put, since its size may have changed.
    arrangeBelow(object());
}

void Rect::arrangeBelow(const Object& object) {
    for (const Object* child : object.children()) {
        if (Rect* rect = child->component<Rect>())
            rect->arrange();
        else
            arrangeBelow(*child);
    }
}

} // namespace korvanth
