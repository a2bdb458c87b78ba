/*
 * Keeps a sparse map from cells to sprites and draws the part in view. The first access through
 * `grid` lays out the fill and then the rows; later changes go through `setTile`. Both paths end
 * in `Grid::set`, which stores or erases a tile and widens the bounds. Cell coordinates are whole
 * numbers in the object's own space, and `cellSize` and the object's transform lead from there to
 * the world.
 */
#include "engine/render/tilemap.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace korvanth {
namespace {

/// Scatters neighbouring cells, so that variants form no stripes.
std::uint32_t hashOf(Vec2i cell) {
    // Unsigned arithmetic wraps around without undefined behaviour, for negative cells too.
    std::uint32_t hash = std::uint32_t(cell.x) * 0x9E3779B1u ^ std::uint32_t(cell.y) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0xC2B2AE3Du;
    return hash ^ hash >> 13;
}

Vec2i centredOrigin(Vec2i size) {
    // Division rounds towards zero: a width of 5 starts at -2 and ends at 2, while a width of 40
    // runs from -20 to 19.
    return {-size.x / 2, -size.y / 2};
}

} // namespace

Tilemap::Tiles Tilemap::Tiles::read(const Node& node) {
    if (!node.isList())
        return {{Sprite::read(node)}};
    Tiles tiles;
    for (const Node& item : node.items())
        tiles.variants.push_back(Sprite::read(item));
    return tiles;
}

Sprite Tilemap::Tiles::pick(Vec2i cell) const {
    // Depends on the cell alone, so a cell gets the same variant at every layout. Listing a sprite
    // twice among three makes it about twice as likely as the other.
    return variants.empty() ? Sprite() : variants[hashOf(cell) % variants.size()];
}

void Tilemap::Fill::describe(Schema& schema) {
    KORVANTH_SETTINGS(schema, tiles, size, origin);
}

void Tilemap::describe(Schema& schema) {
    Drawable::describe(schema);
    KORVANTH_SETTINGS(schema, cellSize, color, fill, legend, rows, origin);
    schema.property("tileCount", [](const Tilemap& self) { return int(self.grid().tiles.size()); });
}

std::vector<std::string> Tilemap::check(const Tilemap& map) {
    std::vector<std::string> faults;
    // The set reports a repeated character once. The cast is needed because `std::isspace` is
    // undefined for negative values.
    for (const char mark : std::set(map.rows.begin(), map.rows.end()))
        if (!std::isspace(static_cast<unsigned char>(mark)) && !map.legend.contains({mark}))
            faults.push_back(fmt::format("the rows use '{}', which the legend does not explain", mark));
    return faults;
}

void Tilemap::Grid::set(Vec2i cell, const Sprite& sprite) {
    if (!sprite) {
        tiles.erase(cell);
        return;
    }
    tiles[cell] = sprite;
    // Equal corners mean that no tile was ever set. Starting at the cell keeps (0, 0) out of the
    // bounds: a first tile at (5, 3) gives (5, 3) to (6, 4).
    if (bounds.min == bounds.max)
        bounds = {cell, cell};
    bounds = {{std::min(bounds.min.x, cell.x), std::min(bounds.min.y, cell.y)},
              {std::max(bounds.max.x, cell.x + 1), std::max(bounds.max.y, cell.y + 1)}};
}

Tilemap::Grid& Tilemap::grid() const {
    if (!grid_) {
        // The grid must exist before the two layout steps, which write through `grid_`.
        grid_.emplace();
        layFill();
        layRows();
    }
    return *grid_;
}

void Tilemap::layFill() const {
    const Vec2i first = fill.origin.value_or(centredOrigin(fill.size));
    for (int x = first.x; x < first.x + fill.size.x; ++x)
        for (int y = first.y; y < first.y + fill.size.y; ++y)
            grid_->set({x, y}, fill.tiles.pick({x, y}));
}

void Tilemap::layRows() const {
    std::vector<std::string> lines;
    Vec2i size;
    std::istringstream text(rows);
    for (std::string line; std::getline(text, line); lines.push_back(line))
        size = {std::max(size.x, int(line.size())), size.y + 1};

    const Vec2i first = origin.value_or(centredOrigin(size));
    // Starts one above the top row, as the loop lowers it before use: two centred lines start from
    // 1 and land on 0 and -1.
    int y = first.y + size.y;
    for (const std::string& line : lines) {
        Vec2i cell{first.x, --y};
        for (const char mark : line) {
            // A mark that the legend maps to an empty sprite clears the cell and so cuts a hole in
            // the fill; a mark it lacks leaves the fill in place.
            if (const auto entry = legend.find({mark}); entry != legend.end())
                grid_->set(cell, entry->second.pick(cell));
            ++cell.x;
        }
    }
}

Vec2i Tilemap::cellAt(Vec2 localPoint) const {
    // A cell's own corner must lead back to that cell, although the division may fall just short of it.
    constexpr float tolerance = 1e-3f;
    return {roundToInt(std::floor(localPoint.x / cellSize.x + tolerance)),
            roundToInt(std::floor(localPoint.y / cellSize.y + tolerance))};
}

Vec2i Tilemap::worldToCell(Vec2 point) const {
    return cellAt(object().localToWorld().inverse().point(point));
}

Vec3 Tilemap::cellToWorld(Vec2i cell) const {
    return withDepth(object().localToWorld().point(toVec2(cell) * cellSize), object().position().z);
}

Vec3 Tilemap::cellCenter(Vec2i cell) const {
    // `direction` leaves out the object's position, which `cellToWorld` has already added.
    return cellToWorld(cell) + withDepth(object().localToWorld().direction(cellSize / 2));
}

Sprite Tilemap::tile(Vec2i cell) const {
    const auto found = grid().tiles.find(cell);
    return found == grid().tiles.end() ? Sprite() : found->second;
}

void Tilemap::setTile(Vec2i cell, const Sprite& sprite) {
    // Going through `grid` lays out the map first, so a tile set early is not overwritten by the
    // fill or the rows later.
    grid().set(cell, sprite);
    ++revision_;
}

std::vector<Vec2i> Tilemap::cells() const {
    std::vector<Vec2i> result;
    for (const auto& [cell, sprite] : grid().tiles)
        result.push_back(cell);
    return result;
}

void Tilemap::draw(Painter& painter, const View& view) {
    const auto& [tiles, bounds] = grid();
    const Affine toScreen = view.toScreen(object());
    const Bounds whole{toVec2(bounds.min) * cellSize, toVec2(bounds.max) * cellSize};
    // Brings the visible rectangle into the object's space and cuts it to the map, so the loop's
    // length depends on what is in view. For a turned map this is the box around the view, which
    // may take in some cells outside it.
    const Bounds seen = whole.within((toScreen.inverse() * view.worldToScreen).bounds(view.visible));
    const Vec2i first = cellAt(seen.min), last = cellAt(seen.max);

    for (int x = first.x; x <= last.x; ++x) {
        // Cells are sorted by x and then y, so one column's visible tiles lie side by side and
        // empty cells cost nothing.
        const auto columnEnd = tiles.upper_bound({x, last.y});
        for (auto next = tiles.lower_bound({x, first.y}); next != columnEnd; ++next) {
            const auto& [cell, sprite] = *next;
            // Neighbours work out their common corners from the same numbers, so no seam can open between them.
            const Bounds area{toVec2(cell) * cellSize, toVec2({cell.x + 1, cell.y + 1}) * cellSize};
            painter.drawSprite(sprite, area, toScreen, view.paint(color, material, toScreen.point(area.center())));
        }
    }
}

} // namespace korvanth
