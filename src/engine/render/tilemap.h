// A grid of sprites. Cell (0, 0) has its bottom left corner at the object's position. A scene draws the map in text,
// fills a rectangle, or both; where a list of sprites is given, each cell takes one by a hash of its place:
//
//     Tilemap:
//       fill: {tiles: [tiles/ground, tiles/ground, tiles/ground_alt], size: [40, 30]}
//       legend: {'#': tiles/wall, '.': ~}
//       rows: |
//         #####
//         #...#
#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/drawable.h"

#include <map>
#include <optional>

namespace korvanth {

/// A rectangle of cells: `min` is the first one inside, `max` the first one beyond.
struct CellBounds {
    Vec2i min;
    Vec2i max;

    Vec2i size() const { return {max.x - min.x, max.y - min.y}; }
    bool contains(Vec2i cell) const { return cell.x >= min.x && cell.x < max.x && cell.y >= min.y && cell.y < max.y; }
};

class Tilemap : public Drawable {
public:
    /// One sprite, a list of variants, or nothing.
    struct Tiles {
        std::vector<Sprite> variants;

        static Tiles read(const Node& node);
        Sprite pick(Vec2i cell) const;
    };

    struct Fill {
        Tiles tiles;
        /// In cells.
        Vec2i size;
        /// The bottom left cell; without one, the rectangle is centred on cell (0, 0).
        std::optional<Vec2i> origin;

        void describe(Schema& schema);
    };

    /// In the object's own units. Every tile is stretched over its cell.
    Vec2 cellSize{0.32f, 0.32f};
    Color color;

    // These four are laid out once, when the map is first asked for its cells: the fill first, the rows over it.

    Fill fill;
    std::map<std::string, Tiles> legend;
    /// The top row first, one character for each cell. A space leaves its cell alone.
    std::string rows;
    /// The bottom left cell of the rows; without one, they are centred on cell (0, 0).
    std::optional<Vec2i> origin;

    void describe(Schema& schema) override;
    /// One text for each character of the rows that the legend does not explain.
    static std::vector<std::string> check(const Tilemap& map);

    Vec2i worldToCell(Vec2 point) const;
    /// The cell's bottom left corner.
    Vec3 cellToWorld(Vec2i cell) const;
    Vec3 cellCenter(Vec2i cell) const;
    /// Around every cell that has ever held a tile.
    CellBounds cellBounds() const { return grid().bounds; }

    bool hasTile(Vec2i cell) const { return grid().tiles.contains(cell); }
    Sprite tile(Vec2i cell) const;
    /// An empty sprite clears the cell.
    void setTile(Vec2i cell, const Sprite& sprite);
    /// The cells that hold a tile, by x and then by y.
    std::vector<Vec2i> cells() const;
    /// Grows with every `setTile`, so that a collider knows when to follow.
    int revision() const { return revision_; }

    void draw(Painter& painter, const View& view) override;

private:
    struct Grid {
        std::map<Vec2i, Sprite> tiles;
        CellBounds bounds;

        void set(Vec2i cell, const Sprite& sprite);
    };

    Grid& grid() const;
    void layFill() const;
    void layRows() const;
    Vec2i cellAt(Vec2 localPoint) const;

    mutable std::optional<Grid> grid_;
    int revision_ = 0;
};

} // namespace korvanth
