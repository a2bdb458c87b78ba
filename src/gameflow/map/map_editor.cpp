/*
 * Runs the mouse editing of a level's map, one update a frame: scroll, snap what is in hand to the
 * grid, zoom, then handle keys and clicks. chosenBuildingItemPreview is what is in hand, and
 * objectOpMode tells whether it is a throwaway preview or a placed object with a position to go
 * back to. Placing and dropping write to the level's map data at once. An object has to be adopted
 * before elements() can name it.
 */
#include "gameflow/map/map_editor.h"

#include "core/names.h"
#include "core/util.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/screen.h"
#include "engine/system/text.h"
#include "engine/time/time.h"
#include "engine/widgets/input_field.h"
#include "gameflow/game_manager.h"
#include "gameflow/map/level_map.h"
#include "weapons/ranged_weapon.h"
#include "weapons/weapon.h"

namespace korvanth {
namespace {

constexpr float gridUnit = 0.05f;
constexpr float zoomPerWheelUnit = 2;
/// The limits of the camera's orthographic size; at 0 there would be no way back.
constexpr float closestView = 0.3f;
constexpr float widestView = 12;
// The same bound as the one on numbers when a map is read: a longer delay in the file would make
// the whole map unreadable.
constexpr float longestDelay = 1e6f;

// Falls back to the first building item while none is chosen; null when the level has no items.
const Object* chosenItem() {
    const LevelMap& game = *LevelMap::ofLevel();
    if (game.chosenBuildingItem)
        return game.chosenBuildingItem;
    return game.buildingItems.empty() ? nullptr : game.buildingItems.front().get();
}

bool showsAt(const Object& object, Vec2 point) {
    const SpriteRenderer* picture = object.componentInChildren<SpriteRenderer>();
    return picture && picture->bounds().overlaps({point, point});
}

/// The element of that object: the one of its name that stands where it stood, or else the first of its name.
std::vector<MapElement>::iterator elementOf(std::vector<MapElement>& elements, std::string_view name, Vec3 position) {
    const auto named = [name](const MapElement& element) { return element.name == name; };
    const auto there = std::ranges::find_if(
        elements, [&](const MapElement& element) { return named(element) && element.position == position; });
    return there != elements.end() ? there : std::ranges::find_if(elements, named);
}

} // namespace

void MapEditor::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, delayInput, enableNearBorderMoveMap, allowBorderMovingRatio, borderMovingUnitRatio,
                      minChoosingObjectAdjacentInterval, saved, notSaved, chosenBuildingItemPreview, objectOpMode,
                      mapElementsGO);
}

// Rounds each axis to the nearest multiple of gridUnit: x = 0.12 is 2.4 steps, which rounds to 2
// and gives 0.1. The depth becomes 0.
Vec3 MapEditor::snapped(Vec2 point) {
    return {std::nearbyint(point.x / gridUnit) * gridUnit, std::nearbyint(point.y / gridUnit) * gridUnit, 0};
}

void MapEditor::update() {
    if (enableNearBorderMoveMap)
        scrollAtEdges();
    // Comes before the clicks, since placing and dropping take the position from the object in
    // hand and not from the mouse.
    if (chosenBuildingItemPreview)
        chosenBuildingItemPreview->setPosition(snapped(Util::mouseWorldPosition()));
    zoom();
    // A right click or Delete with nothing in hand ends the frame's handling, so that it takes no other click along.
    if (Input::pressed(Key::MouseRight)) {
        if (!chosenBuildingItemPreview)
            return;
        // The preview stays in hand, so further right clicks place more of the same item.
        placeChosenItem();
    }
    // Holding the key over several frames does no harm: the first cancel empties the hand, and
    // later ones find nothing to undo.
    if (Input::held(Key::Escape))
        cancel();
    if (Input::held(Key::Delete)) {
        if (!chosenBuildingItemPreview)
            return;
        removePreview();
    } else if (Input::pressed(Key::MouseLeft)) {
        pickUpOrDrop();
    }
}

void MapEditor::scrollAtEdges() const {
    const Camera* camera = Camera::main();
    const Vec2 mouse = Input::pointerPosition();
    // With the ratio at 20, a screen of 1920 by 1080 has zones 96 wide at the sides and 54 high at
    // the bottom and top.
    const Vec2 zone = Screen::extent() / allowBorderMovingRatio;
    const Vec2 farZone = Screen::extent() - zone;
    const std::pair<bool, Vec2> edges[] = {{mouse.x < zone.x, {-1, 0}},
                                           {mouse.x > farZone.x, {1, 0}},
                                           {mouse.y < zone.y, {0, -1}},
                                           {mouse.y > farZone.y, {0, 1}}};
    // The first edge that matches ends the search, so in a corner the view scrolls sideways and
    // not up or down. The step is a share of the view for each frame: a view 16 units wide moves
    // 0.16 at a ratio of 100.
    for (const auto& [isNear, direction] : edges)
        if (isNear && camera)
            return camera->object().moveBy(direction * camera->visibleBounds().size() / borderMovingUnitRatio);
}

void MapEditor::zoom() {
    const GameManager* game = GameManager::instance;
    // The change is a factor, so a zoomed-out view moves in larger steps: a wheel value of 0.1
    // takes a size of 5 to 4. From 0.5 upwards the factor is 0 or less, and the clamp turns the
    // result into closestView.
    if (VirtualCamera* view = game ? game->vcamMain.get() : nullptr; view && Input::wheel() != 0)
        view->orthographicSize =
            std::clamp(view->orthographicSize * (1 - zoomPerWheelUnit * Input::wheel()), closestView, widestView);
}

void MapEditor::createChosenBuildingItemPreview() {
    // Has to come before the mode changes, because cancel reads the old mode. With New already
    // set, it would destroy a placed object that was being moved instead of putting it back.
    cancel();
    objectOpMode = ObjectOpMode::New;
    if (const Object* item = chosenItem())
        chosenBuildingItemPreview = &instantiate(*item, withDepth(Util::mouseWorldPosition()));
}

// Needs something in hand, whose position the new element takes; update checks that. Nothing is
// placed when there is no item to choose or when the delay's text is not a number within the
// bound.
void MapEditor::placeChosenItem() {
    const Object* item = chosenItem();
    if (!item)
        return;
    MapElement element{item->name(), chosenBuildingItemPreview->position()};
    if (contains(element.name, NameParts::arrow) && delayInput) {
        const std::optional<float> delay = tryParseFloat(delayInput->text());
        if (!delay || std::abs(*delay) > longestDelay)
            return;
        element.delay = *delay;
    }
    LevelMap& game = *LevelMap::ofLevel();
    Object& placed = *Ref(game.place(element));
    adopt(placed, element.name);
    game.mapData.mapElements.push_back(element);
    // These two lists grow together, so that an object and its element share an index; remove
    // relies on that.
    game.cacheMapElements.push_back(element);
    game.cacheMapElementsGO.emplace_back(&placed);
}

// The map data needs no repair here, since a move is not written to it until the drop.
void MapEditor::cancel() {
    Object* preview = std::exchange(chosenBuildingItemPreview, nullptr);
    if (preview && objectOpMode == ObjectOpMode::Move)
        preview->setPosition(chosenItemOriginalPosition_);
    else if (preview)
        preview->destroy();
}

void MapEditor::removePreview() {
    if (chosenBuildingItemPreview && objectOpMode == ObjectOpMode::Move)
        remove(*chosenBuildingItemPreview);
    cancel();
}

void MapEditor::pickUpOrDrop() {
    const Vec2 mouse = Util::mouseWorldPosition();
    if (chosenBuildingItemPreview) {
        // The click that picked the object up must not drop it as well. With an interval of 0.3, a
        // pick-up at 10.0 ignores a click at 10.2 and drops at 10.4. A left click does nothing to
        // the preview of a new item.
        if (objectOpMode == ObjectOpMode::Move &&
            Time::now() - lastChooseObjectTime_ > minChoosingObjectAdjacentInterval) {
            Log::info("place object: {0}, mouse: {1}", *chosenBuildingItemPreview, mouse);
            // The map data still holds the position from the pick-up, so that is the one to search
            // by.
            follow(*chosenBuildingItemPreview, chosenItemOriginalPosition_);
            chosenBuildingItemPreview = nullptr;
        }
        return;
    }
    // Where pictures overlap, the object adopted earliest is taken.
    for (Object* placed : mapElementsGO) {
        if (!placed || !showsAt(*placed, mouse))
            continue;
        Log::info("select object: {0}, {1}", *placed, placed->position());
        chosenBuildingItemPreview = placed;
        chosenItemOriginalPosition_ = placed->position();
        objectOpMode = ObjectOpMode::Move;
        lastChooseObjectTime_ = Time::now();
        return;
    }
}

void MapEditor::adopt(Object& placed, std::string templateName) {
    mapElementsGO.emplace_back(&placed);
    templateNames_[placed.id()] = std::move(templateName);
}

// The map data follows each change, for a manager that saves it without asking the editor.
void MapEditor::follow(const Object& moved, Vec3 from) const {
    std::vector<MapElement>& elements = LevelMap::ofLevel()->mapData.mapElements;
    if (const auto name = templateNames_.find(moved.id()); name != templateNames_.end())
        if (const auto element = elementOf(elements, name->second, from); element != elements.end())
            element->position = moved.position();
}

void MapEditor::remove(Object& placed) {
    LevelMap& game = *LevelMap::ofLevel();
    std::vector<Ref<Object>>& history = game.cacheMapElementsGO;
    if (const auto entry = std::find(history.begin(), history.end(), &placed); entry != history.end()) {
        // The index comes from the iterator into history, so this list is erased first, while that
        // iterator is still valid.
        game.cacheMapElements.erase(game.cacheMapElements.begin() + (entry - history.begin()));
        history.erase(entry);
    }
    std::erase(mapElementsGO, &placed);
    std::vector<MapElement>& elements = game.mapData.mapElements;
    if (const auto name = templateNames_.find(placed.id()); name != templateNames_.end()) {
        if (const auto element = elementOf(elements, name->second, placed.position()); element != elements.end())
            elements.erase(element);
        templateNames_.erase(name);
    }
    // Comes last, as the steps above still read the object's id and position.
    placed.destroy();
}

// Reads the objects themselves and not the map data, so an object being moved is listed where the
// mouse holds it. The name lookup throws for a listed object that has no template name, which is
// why adopt records both.
std::vector<MapElement> MapEditor::elements() const {
    std::vector<MapElement> found;
    for (const Object* placed : mapElementsGO) {
        if (!placed)
            continue;
        const std::string& name = templateNames_.at(placed->id());
        const RangedWeapon* weapon =
            contains(name, NameParts::arrow) ? placed->componentInChildren<RangedWeapon>() : nullptr;
        found.push_back({name, placed->position(), weapon ? weapon->startAttackDelay : 0});
    }
    return found;
}

} // namespace korvanth
