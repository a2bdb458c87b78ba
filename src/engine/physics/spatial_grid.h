// Finds the pieces of colliders near a place. The plane is cut into equal cells, and wraps round so that a fixed number
// of them serves a level of any size: far-apart pieces may share a cell, which costs one more comparison and no more.
#pragma once

#include "engine/physics/shape.h"

#include <algorithm>
#include <vector>

namespace korvanth {

class Collider;

class SpatialGrid {
public:
    /// Replaces the pieces of a collider. Its entries form a chain: this takes the first one, or -1, and returns it
    /// anew.
    int replace(int firstEntry, Collider& collider, std::span<const Shape> shapes);

    /// Calls `visit(collider, shape)` once for each piece whose bounds overlap the area.
    template <class Visitor>
    void forEachNear(const Bounds& area, Visitor visit) const;

private:
    /// About two actors wide.
    static constexpr float cellSize = 0.5f;
    static constexpr int cellsPerSide = 64;
    /// A piece that covers more cells is kept apart and compared with every query.
    static constexpr int maxCellsPerEntry = 64;
    /// So few entries are quicker read than looked up.
    static constexpr std::size_t fewEntries = 4;

    /// Both ends are included.
    struct CellRange {
        Vec2i first;
        Vec2i last;

        static CellRange covering(const Bounds& area) {
            return {{cellOf(area.min.x), cellOf(area.min.y)}, {cellOf(area.max.x), cellOf(area.max.y)}};
        }
        std::size_t count() const { return std::size_t(last.x - first.x + 1) * std::size_t(last.y - first.y + 1); }
        bool operator==(const CellRange&) const = default;
    };

    struct Entry {
        Bounds bounds;
        CellRange cells;
        /// Null while the entry is free.
        Collider* collider = nullptr;
        int next = -1;
        Shape shape;
    };

    /// Never negative, and defined for every number, however wild.
    static int cellOf(float coordinate) {
        constexpr float farthest = 0x1p16f;
        return static_cast<int>(std::min(2 * farthest, std::max(0.f, coordinate / cellSize + farthest)));
    }
    static std::size_t wrapped(unsigned x, unsigned y) { return y % cellsPerSide * cellsPerSide + x % cellsPerSide; }

    int rechain(int firstEntry, Collider& collider, std::span<const Shape> shapes);
    int takeFreeEntry();
    void move(int index, Collider& collider, const Shape& shape);
    void relist(int index, Collider& collider, const CellRange& cells);
    void unlist(int index);
    template <class Change>
    void forEachList(const CellRange& range, Change change);

    std::vector<Entry> entries_;
    std::vector<int> freeEntries_;
    std::vector<std::vector<int>> cells_;
    std::vector<int> oversized_;
};

template <class Visitor>
void SpatialGrid::forEachNear(const Bounds& area, Visitor visit) const {
    const auto offer = [&](const Entry& entry) {
        if (entry.bounds.overlaps(area) && entry.collider)
            visit(*entry.collider, entry.shape);
    };
    const auto offerEach = [&] { std::ranges::for_each(entries_, offer); };
    // A layer of a few, such as the player's, is read without working out any cells.
    if (entries_.size() <= fewEntries)
        return offerEach();
    const CellRange range = CellRange::covering(area);
    if (entries_.size() <= range.count())
        return offerEach();
    for (const int index : oversized_)
        offer(entries_[index]);
    for (int y = range.first.y; y <= range.last.y; ++y)
        for (int x = range.first.x; x <= range.last.x; ++x)
            for (const int index : cells_[wrapped(x, y)]) {
                // A piece that lies in several cells counts in the first one that it shares with the area.
                const Entry& entry = entries_[index];
                if (entry.bounds.overlaps(area) && x == std::max(range.first.x, entry.cells.first.x) &&
                    y == std::max(range.first.y, entry.cells.first.y))
                    visit(*entry.collider, entry.shape);
            }
}

} // namespace korvanth
