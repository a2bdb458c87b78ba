// The map of a survival level: it is strewn with decoration and props, remembers where the player has been, and can be
// edited. The game manager inherits it.
#pragma once

#include "engine/assets/sprite.h"
#include "gameflow/map/level_map.h"

namespace korvanth {

/// How many props are strewn, where, and how dark they may turn out.
struct PropScatter {
    enum class GenerateBuildingItemsBorderType { EnemySpawnerBorder, MapBorder };

    int generateBuildingItemsCount = 10;
    GenerateBuildingItemsBorderType generateBuildingItemsBorderType =
        GenerateBuildingItemsBorderType::EnemySpawnerBorder;
    float generateBuildingItemsStartBrightness = 1;
    float generateBuildingItemsEndBrightness = 1;

    void describeScatter(Schema& schema);
    /// Nothing in a level that lacks the borders asked for.
    std::optional<Bounds> scatterArea(const LevelMap& map) const;
    static Vec3 drawPoint(const Bounds& area);
    void createProp(const Object& prop, Vec3 position) const;
};

/// A square grid over the ground in which the cells round the player's path are marked.
class ExploredRegion {
public:
    static constexpr int cellsAcross = 256;

    /// Marks a square round a point that runs from 0 to 1 along each axis.
    void explore(Vec2 fraction);
    bool isExplored(int x, int y) const { return cells_[static_cast<std::size_t>(y * cellsAcross + x)]; }

private:
    std::vector<bool> cells_ = std::vector<bool>(std::size_t{cellsAcross} * cellsAcross);
};

class DressedMap : public LevelMap, public PropScatter {
public:
    bool generateBuildingItems = false;

    bool enableGenerateDecorationTilemap = false;
    /// Decorations for each cell between the border points.
    float generateDecorationTilemapProb = 0.05f;
    Ref<Tilemap> decorationTilemap;
    std::vector<Sprite> decorationTiles;

    /// Counts only with `autoSetMapBorders`.
    bool needUpdateRegionExplored = false;
    std::optional<ExploredRegion> regionExplored;

    /// Writes what stands in the map editor. Without an editor it does nothing.
    void SaveMap() override;

protected:
    ~DressedMap() = default;

    void describeMap(Schema& schema);
    /// Follows the walker for as long as it exists.
    Routine exploreAround(Ref<Object> walker);
    void dressMap();

private:
    void onLoadedFromMap(Object& placed, const MapElement& element) override;
    void layDecorationTiles();
};

} // namespace korvanth
