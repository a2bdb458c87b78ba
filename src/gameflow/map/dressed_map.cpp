/*
 * Dresses a level's map with random decoration tiles and props, and records which cells the player
 * has come near. `dressMap` reads the corner positions that `measureMap` stores, so the map has to
 * be measured first. `exploreAround` runs beside the game and marks cells through `mapFraction`,
 * and the minimap reads those marks as its fog. Loading and saving pass through the map editor
 * where there is one.
 */
#include "gameflow/map/dressed_map.h"

#include "enemies/enemy_spawner.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap.h"
#include "engine/scene/schema.h"
#include "gameflow/map/map_editor.h"

namespace korvanth {
namespace {

constexpr float exploringInterval = 2;
/// Cells to each side of the player.
constexpr int sightInCells = 10;

} // namespace

void PropScatter::describeScatter(Schema& schema) {
    KORVANTH_SETTINGS(schema, generateBuildingItemsCount, generateBuildingItemsBorderType,
                      generateBuildingItemsStartBrightness, generateBuildingItemsEndBrightness);
}

std::optional<Bounds> PropScatter::scatterArea(const LevelMap& map) const {
    if (generateBuildingItemsBorderType == GenerateBuildingItemsBorderType::MapBorder) {
        if (!map.mapBorderTopLeftPoint || !map.mapBorderBottomRightPoint)
            return std::nullopt;
        const Vec2 topLeft = map.mapBorderTopLeftPoint->position();
        const Vec2 bottomRight = map.mapBorderBottomRightPoint->position();
        // The y values cross over: the top left point has the larger y, while `min` needs the
        // smaller one, which is that of the bottom right point.
        return Bounds{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
    }
    const main::EnemySpawner* spawner = main::EnemySpawner::Instance;
    if (!spawner)
        return std::nullopt;
    return Bounds{{spawner->horizontalBoundary[0], spawner->verticalBoundary[0]},
                  {spawner->horizontalBoundary[1], spawner->verticalBoundary[1]}};
}

Vec3 PropScatter::drawPoint(const Bounds& area) {
    return {Random::range(area.min.x, area.max.x), Random::range(area.min.y, area.max.y), 0};
}

void PropScatter::createProp(const Object& prop, Vec3 position) const {
    SpriteRenderer* picture = instantiate(prop, position).componentInChildren<SpriteRenderer>();
    // One draw serves all three channels, so a prop gets darker or lighter without taking on a
    // tint.
    const float grey = Random::range(generateBuildingItemsStartBrightness, generateBuildingItemsEndBrightness);
    if (picture)
        picture->color = {grey, grey, grey};
}

void ExploredRegion::explore(Vec2 fraction) {
    // The clamp keeps the cast within the range of an int, and is wide enough that a far point
    // marks nothing: -1 becomes cell -256, whose square ends at -246. A point just outside still
    // clears the edge: -0.02 becomes cell -5 and marks 0 to 5.
    const auto cell = [](float share) { return static_cast<int>(std::clamp(share, -1.f, 2.f) * cellsAcross); };
    const Vec2i center{cell(fraction.x), cell(fraction.y)};
    // The square is cut off at the grid's edges, which keeps the index below valid. A fraction of
    // 0.5 gives cell 128 and marks 118 to 138, 21 cells each way.
    for (int y = std::max(center.y - sightInCells, 0); y <= std::min(center.y + sightInCells, cellsAcross - 1); ++y)
        for (int x = std::max(center.x - sightInCells, 0); x <= std::min(center.x + sightInCells, cellsAcross - 1); ++x)
            cells_[static_cast<std::size_t>(y * cellsAcross + x)] = true;
}

void DressedMap::describeMap(Schema& schema) {
    LevelMap::describeMap(schema);
    describeScatter(schema);
    KORVANTH_SETTINGS(schema, generateBuildingItems, enableGenerateDecorationTilemap, generateDecorationTilemapProb,
                      decorationTilemap, decorationTiles, needUpdateRegionExplored);
}

Routine DressedMap::exploreAround(Ref<Object> walker) {
    // Starts a new record with no cell marked. It is there before the first wait because
    // `Map::showFog` takes a missing record for a level without fog.
    regionExplored.emplace();
    // The walker is put on its spawn point later in this frame.
    co_await nextFrame();
    // The walker may be destroyed during a wait, so it is checked again before each use, and its
    // end also ends the routine.
    while (walker) {
        regionExplored->explore(mapFraction(walker->position()));
        co_await seconds(exploringInterval);
    }
}

void DressedMap::dressMap() {
    Log::info("enableGenerateDecorationTilemap: {0}, decorationTilemap is null: {1}, decorationTiles.Count: {2}",
              enableGenerateDecorationTilemap, !decorationTilemap, decorationTiles.size());
    if (enableGenerateDecorationTilemap && decorationTilemap && !decorationTiles.empty())
        layDecorationTiles();

    // The area is worked out once for all props. Without an area or without templates the loop
    // does not run, so `pick` is not given an empty list.
    const std::optional<Bounds> area = generateBuildingItems ? scatterArea(*this) : std::nullopt;
    for (int i = 0; area && !buildingItems.empty() && i < generateBuildingItemsCount; ++i) {
        const Ref<Object> prop = Random::pick(buildingItems);
        createProp(*prop, drawPoint(*area));
    }
}

void DressedMap::layDecorationTiles() {
    const Vec2i topLeft = decorationTilemap->worldToCell(mapBorderTopLeftPointPosition);
    const Vec2i bottomRight = decorationTilemap->worldToCell(mapBorderBottomRightPointPosition);
    const int cells = (topLeft.y - bottomRight.y) * (bottomRight.x - topLeft.x);
    // From cell (-10, 10) to cell (10, -10) there are 20 times 20 cells, and a share of 0.05 makes
    // 20 tiles. The same cell can be drawn twice, so this is the most that get a tile, not an
    // exact number.
    const int count = static_cast<int>(static_cast<float>(cells) * generateDecorationTilemapProb);
    Log::info("tilemap tiles count: {0}, decoration tiles count to generate: {1}", cells, count);
    Log::info("border points for main tilemap calculated using map border points: {0}, {1}", topLeft, bottomRight);
    for (int i = 0; i < count; ++i) {
        const Vec2i cell{Random::range(topLeft.x, bottomRight.x), Random::range(bottomRight.y, topLeft.y)};
        decorationTilemap->setTile(cell, Random::pick(decorationTiles));
    }
}

void DressedMap::onLoadedFromMap(Object& placed, const MapElement& element) {
    // `SaveMap` replaces the stored elements with the editor's list, so a loaded piece has to be
    // handed to the editor to be part of the next save.
    if (MapEditor::Instance)
        MapEditor::Instance->adopt(placed, element.name);
}

void DressedMap::SaveMap() {
    if (!MapEditor::Instance)
        return;
    // This has to come before the base call, which writes `mapData` as it stands.
    mapData.mapElements = MapEditor::Instance->elements();
    LevelMap::SaveMap();
}

} // namespace korvanth
