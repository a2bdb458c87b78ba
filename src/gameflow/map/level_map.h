// What every game manager knows of its level's map: the borders, the hidden stone pads and the map file.
// A manager inherits it.
#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/component.h"
#include "gameflow/map/map_data.h"

namespace korvanth {

class Tilemap;

class LevelMap {
public:
    /// The ground is cut into this many columns and rows, with one stone pad in each region.
    static constexpr int regionsAcross = 3;

    // The borders, in world units

    Ref<Object> mapBorderTopLeftPoint;
    Ref<Object> mapBorderBottomRightPoint;
    Vec3 mapBorderTopLeftPointPosition;
    Vec3 mapBorderBottomRightPointPosition;
    /// Takes the other two corners and the size from `mapMainTilemap`, and hides the stone pads on it.
    bool autoSetMapBorders = false;
    Ref<Tilemap> mapMainTilemap;
    Vec3 mapBorderTopRightPointPosition;
    Vec3 mapBorderBottomLeftPointPosition;
    float tilemapWidth = 0;
    float tilemapHeight = 0;

    /// A template whose first loot item is a `StonePadItem`.
    Ref<Object> stonePadChest;
    std::vector<Ref<Object>> stonePadChests;
    std::array<bool, regionsAcross * regionsAcross> stonePadsCollected{};

    /// The templates that the map file may name.
    std::vector<Ref<Object>> buildingItems;
    Ref<Object> chosenBuildingItem;
    Ref<Object> mapEditor;
    MapData mapData;
    /// What has been placed since the last save, oldest first: two parallel lists.
    std::vector<MapElement> cacheMapElements;
    std::vector<Ref<Object>> cacheMapElementsGO;

    /// The map that this level loads, saves and edits: a mode's own where it keeps one, or else the game manager's.
    /// Null outside a level.
    static LevelMap* ofLevel();

    /// Where a point lies on the ground, from 0 to 1 along each axis.
    Vec2 mapFraction(Vec2 position) const;
    /// The first building item of that name, or null.
    Object* findBuildingItem(std::string_view name) const;
    /// Creates what the element describes; null for an unknown name.
    Object* place(const MapElement& element) const;

    /// A file that is missing or garbled places nothing. A garbled one is shown to the player, and kept.
    void LoadMap();
    /// Writes `mapData` and forgets the undo history; but never over a map file that could not be read.
    virtual void SaveMap();
    /// Takes back the last placement since the save, from the map data as well as from the editor.
    virtual void UndoMap();

protected:
    ~LevelMap() = default;

    void describeMap(Schema& schema);
    void measureMap();
    virtual void onLoadedFromMap(Object&, const MapElement&) {}

private:
    void placeStonePads();
    void hideStonePad(int index, Vec3 position);

    bool mapFileUnreadable_ = false;
};

} // namespace korvanth
