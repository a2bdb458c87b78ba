// Cuts concave outlines and fields of tiles into the convex pieces that the shape tests and the solver can handle.
#pragma once

#include "engine/physics/shape.h"

#include <set>
#include <vector>

namespace korvanth {

/// The triangles of an outline that runs either way round. One that crosses itself is covered only in part.
std::vector<Shape> triangulate(std::vector<Vec2> outline);

/// Few large boxes that cover the cells exactly. Cell (x, y) reaches from that point to (x + 1, y + 1).
std::vector<Bounds> mergeCells(std::set<Vec2i> cells);

/// The border between the cells and the open space, with each straight stretch as one edge.
std::vector<OutlineEdge> outlineCells(const std::set<Vec2i>& cells);

} // namespace korvanth
