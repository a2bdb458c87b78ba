/*
 * Measures a level's ground, hides numbered stone pads on it, and loads, saves and undoes the
 * pieces placed on the map. `measureMap` fills in the corners and the size on which `mapFraction`
 * and the pads depend. `LoadMap` reads the file into `mapData` and creates each element whose
 * template is known. It also remembers whether the file was unreadable, and `SaveMap` then refuses
 * to write, so the player's file is not replaced by an empty map. Undo works on the two parallel
 * lists of recent placements.
 */
#include "gameflow/map/level_map.h"

#include "core/file_notice.h"
#include "core/names.h"
#include "core/util.h"
#include "engine/math/random.h"
#include "engine/render/tilemap.h"
#include "engine/scene/schema.h"
#include "engine/system/application.h"
#include "engine/system/files.h"
#include "engine/system/text.h"
#include "gameflow/game_manager.h"
#include "gameflow/map/map_editor.h"
#include "gameflow/map/stone_pads.h"
#include "gameflow/seams.h"
#include "progression/loot_container.h"
#include "weapons/weapon.h"

namespace korvanth {
namespace {

/// Far more than a map that anyone places by hand.
constexpr std::size_t maxMapFileSize = std::size_t{4} << 20;

/// For naming the file: its folder is made, or found to be unmakeable, where the file is read or written.
std::string mapFilePath() {
    return Application::persistentPath() + "/map.json";
}

files::Place mapFile() {
    return Application::placeOf(mapFilePath());
}

constexpr std::string_view unreadableTitle = "地图文件无法读取";
constexpr std::string_view unreadableMessage = "地图文件已损坏或无法打开，这次地图从空白开始。"
                                               "原来的地图文件保持原样，没有被改动；这次对地图的修改都不会保存。";

/// None for a file that is there but cannot be read; a missing one is an empty map.
std::optional<MapData> readMapFile() {
    const std::string file = mapFilePath();
    std::optional<MapData> data;
    // Stands as the reason when no exception supplies a better one.
    std::string fault = "it does not hold a map";
    try {
        // Inside the `try`, while the bare name is built before it, so that the warning can still
        // name the file if this call throws.
        const files::Place place = mapFile();
        // An empty map, not an empty optional: the caller takes the latter for an unreadable file
        // and would block saving in a new game.
        if (!files::exists(place))
            return MapData();
        const std::string text = files::read(place, maxMapFileSize);
        Log::info("{}", text);
        data = MapData::fromJson(text);
    } catch (const std::exception& unreadable) {
        fault = unreadable.what();
    }
    if (!data) {
        Log::warning("The map file {} cannot be read. It is left as it is, and the map will not be saved: {}", file,
                     fault);
        FileNotice::tellOnce(file, unreadableTitle, unreadableMessage);
    }
    return data;
}

} // namespace

LevelMap* LevelMap::ofLevel() {
    // A mode's own map goes first, because a game manager may exist beside it.
    if (LevelMap* own = Seams::get().levelMap.get())
        return own;
    return GameManager::instance.get();
}

void LevelMap::describeMap(Schema& schema) {
    KORVANTH_SETTINGS(schema, mapBorderTopLeftPoint, mapBorderBottomRightPoint, autoSetMapBorders, mapMainTilemap,
                      stonePadChest, stonePadsCollected, buildingItems, mapEditor);
}

void LevelMap::measureMap() {
    // Copies the points' positions as they are now; a point that moves later is not followed. An
    // unset point leaves the stored position as it was.
    if (mapBorderTopLeftPoint)
        mapBorderTopLeftPointPosition = mapBorderTopLeftPoint->position();
    if (mapBorderBottomRightPoint)
        mapBorderBottomRightPointPosition = mapBorderBottomRightPoint->position();
    // Leaving here keeps the width and height at their initial 0, which `mapFraction` checks for.
    if (!autoSetMapBorders || !mapMainTilemap)
        return;

    const CellBounds cells = mapMainTilemap->cellBounds();
    mapBorderBottomLeftPointPosition = mapMainTilemap->cellToWorld(cells.min);
    mapBorderTopRightPointPosition = mapMainTilemap->cellToWorld(cells.max);
    tilemapWidth = mapBorderTopRightPointPosition.x - mapBorderBottomLeftPointPosition.x;
    tilemapHeight = mapBorderTopRightPointPosition.y - mapBorderBottomLeftPointPosition.y;
    Log::info("map cells: {} to {}, corners: {} and {}", cells.min, cells.max, mapBorderBottomLeftPointPosition,
              mapBorderTopRightPointPosition);
    // These probes only write to the log; nothing later depends on them.
    for (const float probe : {999.f, 5.f}) {
        const Vec2i cell = mapMainTilemap->worldToCell({probe, probe});
        Log::info("WorldToCell test cell {0}, {0}: {1}, has tile: {2}", probe, cell, mapMainTilemap->hasTile(cell));
    }
    stonePadsCollected.fill(false);
    if (stonePadChest)
        placeStonePads();
}

Vec2 LevelMap::mapFraction(Vec2 position) const {
    // Guards the division below for a level whose ground was not measured or is empty.
    if (tilemapWidth <= 0 || tilemapHeight <= 0)
        return {};
    const Vec2 offset = position - mapBorderBottomLeftPointPosition.xy();
    // With the bottom left corner at (-20, -10) and a size of 40 by 20, the point (0, 5) gives
    // (0.5, 0.75). Points off the ground give values below 0 or above 1, which callers have to
    // expect.
    return {offset.x / tilemapWidth, offset.y / tilemapHeight};
}

void LevelMap::placeStonePads() {
    const CellBounds cells = mapMainTilemap->cellBounds();
    // Whole-number division: 32 cells across make regions of 10, and the last 2 columns belong to
    // no region.
    const Vec2i unit{cells.size().x / regionsAcross, cells.size().y / regionsAcross};
    Log::info("xUnit: {0}, yUnit: {1}", unit.x, unit.y);
    for (int index = 0; index < std::ssize(stonePadsCollected); ++index) {
        // The index runs up each column before going on to the next. Index 5 is column 1, row 2;
        // with regions of 10 by 10 and a minimum of (-15, -15), it starts at (-5, 5).
        const Vec2i start{cells.min.x + index / regionsAcross * unit.x, cells.min.y + index % regionsAcross * unit.y};
        Log::info("xStart: {0}, xEnd: {1}, yStart: {2}, yEnd: {3}", start.x, start.x + unit.x, start.y,
                  start.y + unit.y);
        const std::vector<Vec2i> region =
            Util::getValidTilePositions(*mapMainTilemap, start.x, start.y, unit.x, unit.y);
        Log::info("regionTileIdxs[{0}].Count: {1}", index, region.size());
        // A region without a valid tile gets no chest, so there can be fewer chests than entries
        // in `stonePadsCollected`.
        if (!region.empty())
            hideStonePad(index, mapMainTilemap->cellToWorld(Random::pick(region)));
    }
}

void LevelMap::hideStonePad(int index, Vec3 position) {
    Object& chest = instantiate(*stonePadChest, position);
    // A reference to the chest's own slot, so the assignment below changes what this chest drops.
    // `at` throws if the template has no loot.
    Ref<Object>& loot = Ref(chest.component<LootContainer>())->lootItems.at(0);
    // The chest drops copies of this one, which carries the region's number.
    loot = &instantiate(*loot);
    loot->setActive(false);
    // Written to the copy: where chests share one loot template, numbering that would leave them
    // all with the last region's number.
    Ref(loot->component<StonePadItem>())->index = index;
    stonePadChests.emplace_back(&chest);
}

Object* LevelMap::findBuildingItem(std::string_view name) const {
    // Entries may be null, and of two templates with the same name the earlier one wins.
    for (Object* item : buildingItems)
        if (item && item->name() == name)
            return item;
    return nullptr;
}

Object* LevelMap::place(const MapElement& element) const {
    const Object* item = findBuildingItem(element.name);
    if (!item)
        return nullptr;
    Object& placed = instantiate(*item, element.position);
    // The delay is applied only to elements with the arrow part in their name; for others the
    // stored value has no effect here.
    if (Weapon* weapon = contains(element.name, NameParts::arrow) ? placed.componentInChildren<Weapon>() : nullptr)
        weapon->startAttackDelay = element.delay;
    return &placed;
}

void LevelMap::LoadMap() {
    const std::optional<MapData> stored = readMapFile();
    // Set anew by each load, so a later load that succeeds allows saving again.
    mapFileUnreadable_ = !stored;
    mapData = stored.value_or(MapData());
    Log::info("{}", mapData);
    // An element with an unknown name places nothing, yet it stays in `mapData`.
    for (const MapElement& element : mapData.mapElements)
        if (Object* placed = place(element))
            onLoadedFromMap(*placed, element);
}

void LevelMap::SaveMap() {
    // Checked before anything is cleared, so a refused save keeps the undo history.
    if (mapFileUnreadable_) {
        Log::warning("not saving the map: {} could not be read", mapFilePath());
        if (MapEditor::Instance)
            MapEditor::Instance->notSaved();
        return;
    }
    cacheMapElements.clear();
    cacheMapElementsGO.clear();
    const std::string json = mapData.toJson();
    Log::info("{}{}", mapData, json);
    try {
        files::write(mapFile(), json);
    } catch (const std::runtime_error& failure) {
        Log::error("The map file {} cannot be written: {}", mapFilePath(), failure.what());
        if (MapEditor::Instance)
            MapEditor::Instance->notSaved();
        return;
    }
    if (MapEditor::Instance)
        MapEditor::Instance->saved();
}

// The editor takes the element out of the map data as well: left there, it would come back with the next save.
void LevelMap::UndoMap() {
    if (cacheMapElementsGO.empty())
        return;
    if (MapEditor::Instance && cacheMapElementsGO.back())
        return MapEditor::Instance->remove(*cacheMapElementsGO.back());
    // An object that has already gone is merely dropped from the history.
    if (Object* last = cacheMapElementsGO.back())
        last->destroy();
    // Both lists shrink together, since an index must mean the same placement in each.
    cacheMapElementsGO.pop_back();
    cacheMapElements.pop_back();
}

} // namespace korvanth
