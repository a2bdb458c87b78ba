/*
 * Places the active children as a table, of which a row is a single line and a column a single
 * file. `arrange` measures the widest and highest item of each track, resizes its own rectangle if
 * asked to, and then sets each child in its cell.
 */
#include "engine/widgets/layout.h"

#include "engine/scene/schema.h"

#include <algorithm>
#include <numeric>

namespace korvanth {
namespace {

std::vector<Rect*> activeRects(const Object& parent) {
    std::vector<Rect*> rects;
    // Inactive and doomed children get no cell, so the others close up.
    for (const Object* child : parent.children())
        if (Rect* rect = child->component<Rect>(); rect && child->active() && !child->isDoomed())
            rects.push_back(rect);
    return rects;
}

std::size_t columnCount(const Layout& layout, const std::vector<Rect*>& items, float width) {
    if (layout.kind != Layout::Kind::Grid)
        return layout.kind == Layout::Kind::Row ? items.size() : 1;
    float widest = 1;
    for (const Rect* item : items)
        widest = std::max(widest, item->size().x);
    // Each column but the last is followed by a gap, so one gap is added to the width to make the
    // division even: a width of 320, items of 100 and gaps of 10 give 330 / 110 = 3.
    const int fitting = static_cast<int>((width + layout.spacing.x) / std::max(widest + layout.spacing.x, 1.f));
    // Without items this is 0, but then the loops that divide by it don't run.
    return std::min<std::size_t>(std::max(layout.columns > 0 ? layout.columns : fitting, 1), items.size());
}

/// The columns or the rows of a table.
struct Tracks {
    std::vector<float> lengths;
    float gap = 0;

    void widen(std::size_t index, float length) {
        lengths.resize(std::max(lengths.size(), index + 1));
        lengths[index] = std::max(lengths[index], length);
    }
    // Sums the lengths before a track and a gap for each. Lengths of 50 and 80 with a gap of 10
    // start at 0 and 60, and the total is 140 less the last gap, 130.
    float start(std::size_t index) const {
        return std::accumulate(lengths.data(), lengths.data() + index, gap * static_cast<float>(index));
    }
    float total() const { return lengths.empty() ? 0 : start(lengths.size()) - gap; }
};

} // namespace

void Layout::describe(Schema& schema) {
    Widget::describe(schema);
    KORVANTH_SETTINGS(schema, kind, columns, spacing, padding, alignment, fitSize);
}

void Layout::arrange() {
    const std::vector<Rect*> items = activeRects(object());
    // Still holds after the fitting below, which alters the width only of a row, whose count does
    // not depend on it.
    const std::size_t across = columnCount(*this, items, padding.inset(rect().localBounds()).size().x);
    Tracks widths{.gap = spacing.x};
    Tracks heights{.gap = spacing.y};
    for (std::size_t i = 0; i < items.size(); ++i) {
        widths.widen(i % across, items[i]->size().x);
        heights.widen(i / across, items[i]->size().y);
    }
    const Vec2 block{widths.total(), heights.total()};

    if (fitSize) {
        const Vec2 needed = block + padding.bottomLeft + padding.topRight;
        const Vec2 size = kind == Kind::Row ? Vec2{needed.x, rect().size().y} : Vec2{rect().size().x, needed.y};
        if (size != rect().size())
            rect().setSize(size);
    }

    // Read anew, as fitting may have resized the rectangle.
    const Bounds room = padding.inset(rect().localBounds());
    const Vec2 gravity = pivotOf(alignment);
    // Gravity is the share of the free room left below and to the left. The block's height is
    // added because y points up and rows are filled from the top.
    const Vec2 topLeft = room.min + (room.size() - block) * gravity + Vec2{0, block.y};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Vec2 cell{widths.lengths[i % across], heights.lengths[i / across]};
        const Vec2 corner = topLeft + Vec2{widths.start(i % across), -heights.start(i / across) - cell.y};
        const Bounds own = items[i]->localBounds();
        // A smaller item is aligned in its cell by the same gravity. `own.min` is taken off
        // because the position is the item's origin, not its corner: centred in a cell of 100, an
        // item from -20 to 20 goes to 30 + 20 = 50.
        const Vec3 place = withDepth(corner + (cell - own.size()) * gravity - own.min);
        if (place != items[i]->object().localPosition())
            items[i]->object().setLocalPosition(place);
    }
}

} // namespace korvanth
