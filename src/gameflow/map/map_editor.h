// Edits the map file with the mouse. The chosen item follows it on a grid; a right click places one, a left click picks
// up a placed one and drops it again, Delete removes that, and Escape cancels. The wheel zooms, and the view scrolls
// when the mouse nears an edge.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "gameflow/map/map_data.h"

#include <map>

namespace korvanth {

class InputField;

class MapEditor : public Component {
public:
    enum class ObjectOpMode { New, Move };

    static inline Ref<MapEditor> Instance;

    /// The delay that a new item with "arrow" in its name gets.
    Ref<InputField> delayInput;
    bool enableNearBorderMoveMap = true;
    /// The screen's size divided by the first is the zone that scrolls; the view's divided by the second, a frame's
    /// way.
    float allowBorderMovingRatio = 20;
    float borderMovingUnitRatio = 100;
    /// Seconds after a pick-up before a click drops the object.
    float minChoosingObjectAdjacentInterval = 0.3f;
    /// The map file has been written.
    Event saved;
    /// The map file was left as it was, since it could not be read.
    Event notSaved;

    /// What follows the mouse: the preview of a new item, or a placed object that is being moved.
    Ref<Object> chosenBuildingItemPreview;
    ObjectOpMode objectOpMode = ObjectOpMode::Move;
    std::vector<Ref<Object>> mapElementsGO;

    static Vec3 snapped(Vec2 point);

    void describe(Schema& schema) override;
    void onCreate() override { Instance = this; }
    void update() override;

    /// Lets go of whatever follows the mouse, and begins to place the game manager's chosen item.
    void createChosenBuildingItemPreview();

    /// Counts an object as a part of the map.
    void adopt(Object& placed, std::string templateName);
    /// Destroys a placed object and strikes it from every list.
    void remove(Object& placed);
    /// The map as it stands.
    std::vector<MapElement> elements() const;

private:
    void scrollAtEdges() const;
    static void zoom();
    void placeChosenItem();
    void cancel();
    void removePreview();
    void pickUpOrDrop();
    void follow(const Object& moved, Vec3 from) const;

    std::map<int, std::string> templateNames_;
    Vec3 chosenItemOriginalPosition_;
    float lastChooseObjectTime_ = 0;
};

} // namespace korvanth
