/*
 * Breaks areas down into simple parts, in three independent ways. `triangulate` cuts an outline
 * into triangles by taking off one ear after another, `mergeCells` covers a set of grid cells with
 * rectangles that do not overlap, and `outlineCells` joins the exposed sides of cells into long
 * edges. A cell spans one unit from its own coordinates upwards.
 */
#include "engine/physics/decomposition.h"

#include <algorithm>

namespace korvanth {
namespace {

// The sum is positive for an outline that runs counterclockwise: (0, 0), (1, 0), (1, 1), (0, 1)
// gives 2, twice the area of the square.
bool runsClockwise(const std::vector<Vec2>& outline) {
    float twiceArea = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        twiceArea += cross(outline[i], outline[(i + 1) % outline.size()]);
    return twiceArea < 0;
}

Shape triangleAt(const std::vector<Vec2>& outline, std::size_t i) {
    // The size is added before the subtraction because the index is unsigned: corner 0 of 4 has
    // corner 3 before it.
    return {{outline[(i + outline.size() - 1) % outline.size()], outline[i], outline[(i + 1) % outline.size()]}, 3};
}

/// An ear is a convex corner whose triangle holds no other point of the outline, so it can be cut off.
bool isEar(const std::vector<Vec2>& outline, const Shape& triangle) {
    const Vec2 a = triangle.corners[0], b = triangle.corners[1], c = triangle.corners[2];
    // Zero counts as convex, so that points on a straight line can be cut off too. Corners are
    // compared by value, so a repeated point does not block its own ear.
    return cross(b - a, c - b) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
                      cross(a - c, p - c) >= 0;
           });
}

Vec2i stepped(Vec2i cell, Vec2i direction, int steps = 1) {
    return {cell.x + direction.x * steps, cell.y + direction.y * steps};
}

Vec2 toPoint(Vec2i cell) {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

bool holdsColumn(const std::set<Vec2i>& cells, int x, int bottom, int top) {
    for (int y = bottom; y < top; ++y)
        if (!cells.contains({x, y}))
            return false;
    return true;
}

} // namespace

std::vector<Shape> triangulate(std::vector<Vec2> outline) {
    if (runsClockwise(outline))
        std::ranges::reverse(outline);
    std::vector<Shape> triangles;
    // Each cut starts the search over, since it can turn an earlier corner into an ear. It ends
    // with two points left, after n - 2 triangles, or when a whole round finds no ear; then the
    // triangles cut so far are returned.
    for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        if (const Shape triangle = triangleAt(outline, i); isEar(outline, triangle)) {
            triangles.push_back(triangle);
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

std::vector<Bounds> mergeCells(std::set<Vec2i> cells) {
    std::vector<Bounds> boxes;
    while (!cells.empty()) {
        const Vec2i first = *cells.begin();
        Vec2i end{first.x, first.y + 1};
        while (cells.contains(end))
            ++end.y;
        // The first round takes out the starting column itself, so the set shrinks with every box.
        // Cells (0, 0), (0, 1), (1, 0), (1, 1) and (2, 0) give a box from (0, 0) to (2, 2), as
        // column 2 lacks its upper cell, and then one from (2, 0) to (3, 1). Erasing a column as
        // one range needs a set sorted by x first.
        for (; holdsColumn(cells, end.x, first.y, end.y); ++end.x)
            cells.erase(cells.find({end.x, first.y}), cells.lower_bound(end));
        boxes.push_back({toPoint(first), toPoint(end)});
    }
    return boxes;
}

std::vector<OutlineEdge> outlineCells(const std::set<Vec2i>& cells) {
    constexpr Vec2i sides[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    std::vector<OutlineEdge> edges;
    for (const Vec2i out : sides) {
        // A quarter turn from `out`, so that the cells lie to the left of each edge.
        const Vec2i along{-out.y, out.x};
        const auto exposed = [&](Vec2i cell) { return cells.contains(cell) && !cells.contains(stepped(cell, out)); };
        // Where a stretch ends, the border turns outwards if a wall stands in its way, and inwards if not.
        const auto turnAt = [&](Vec2i beyond) { return cells.contains(beyond) ? toPoint(out) : -toPoint(out); };
        // From a cell's lower corner to where its side begins: (1, 0) for the right side, which
        // runs upwards.
        const Vec2 toSide = Vec2{0.5f, 0.5f} + toPoint(out) / 2 - toPoint(along) / 2;
        for (const Vec2i first : cells) {
            const Vec2i previous = stepped(first, along, -1);
            // Only the first cell of a stretch starts an edge, so each stretch gives exactly one.
            if (!exposed(first) || exposed(previous))
                continue;
            Vec2i end = first;
            while (exposed(end))
                end = stepped(end, along);
            const Vec2 from = toPoint(first) + toSide;
            const Vec2 to = toPoint(end) + toSide;
            // The outer points show how the border goes on at both ends. The right side of a lone
            // cell at (0, 0) gives (0, 0), (1, 0), (1, 1), (0, 1).
            edges.push_back({from + turnAt(previous), from, to, to + turnAt(end)});
        }
    }
    return edges;
}

} // namespace korvanth
