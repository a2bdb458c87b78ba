/*
 * Files every piece of a collider under the grid cells that its bounds cover, or in one separate
 * list if they are too many. The lists hold indices into `entries_`, not pointers, so that vector
 * may grow. `replace` hands the pieces to `move`, which goes on to `relist` only when the cells
 * differ.
 */
#include "engine/physics/spatial_grid.h"

#include <utility>

namespace korvanth {

template <class Change>
void SpatialGrid::forEachList(const CellRange& range, Change change) {
    // A range of at most 64 cells is at most 64 wide, as wide as the grid, so no two of its cells
    // wrap to the same list. In a row of 65, the first and last would share one and the index
    // would stand in it twice.
    if (range.count() > maxCellsPerEntry) {
        change(oversized_);
        return;
    }
    cells_.resize(cellsPerSide * cellsPerSide); // A layer that nothing sits on needs none.
    for (int y = range.first.y; y <= range.last.y; ++y)
        for (int x = range.first.x; x <= range.last.x; ++x)
            change(cells_[wrapped(x, y)]);
}

int SpatialGrid::replace(int firstEntry, Collider& collider, std::span<const Shape> shapes) {
    // Most colliders are one piece that keeps its entry, and that case stays free of the loop's bookkeeping.
    if (shapes.size() == 1 && firstEntry >= 0 && entries_[firstEntry].next < 0) {
        move(firstEntry, collider, shapes.front());
        return firstEntry;
    }
    return rechain(firstEntry, collider, shapes);
}

int SpatialGrid::rechain(int firstEntry, Collider& collider, std::span<const Shape> shapes) {
    // Old entries are used up first. With an old chain 5, 2 and three shapes, the first takes 5,
    // the second 2 and the third another entry, say 7, which is returned as the new start. Without
    // shapes all are freed and -1 is returned.
    int unused = firstEntry;
    int chain = -1;
    for (const Shape& shape : shapes) {
        const int index = unused >= 0 ? std::exchange(unused, entries_[unused].next) : takeFreeEntry();
        move(index, collider, shape);
        entries_[index].next = std::exchange(chain, index);
    }
    for (; unused >= 0; unused = entries_[unused].next) {
        unlist(unused);
        freeEntries_.push_back(unused);
    }
    return chain;
}

int SpatialGrid::takeFreeEntry() {
    if (freeEntries_.empty()) {
        entries_.emplace_back();
        return static_cast<int>(entries_.size()) - 1;
    }
    const int index = freeEntries_.back();
    freeEntries_.pop_back();
    return index;
}

void SpatialGrid::move(int index, Collider& collider, const Shape& shape) {
    Entry& entry = entries_[index];
    entry.shape = shape;
    entry.bounds = shape.bounds();
    // A piece mostly moves within its cells, and then its lists stay as they are.
    if (const CellRange cells = CellRange::covering(entry.bounds); !entry.collider || entry.cells != cells)
        relist(index, collider, cells);
}

void SpatialGrid::relist(int index, Collider& collider, const CellRange& cells) {
    Entry& entry = entries_[index];
    // Must come before `cells` is overwritten, since `unlist` finds the lists by the old range.
    if (entry.collider)
        unlist(index);
    entry.collider = &collider;
    entry.cells = cells;
    forEachList(cells, [index](std::vector<int>& list) { list.push_back(index); });
}

void SpatialGrid::unlist(int index) {
    forEachList(entries_[index].cells, [index](std::vector<int>& list) { std::erase(list, index); });
    // Null makes the next `move` list the entry again even if its cells are the same.
    entries_[index].collider = nullptr;
}

} // namespace korvanth
