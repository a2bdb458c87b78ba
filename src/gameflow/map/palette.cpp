/*
 * Builds the column of buttons from which the map editor's next item is chosen. The list makes its
 * buttons once, when it starts, and gives each the template name of its item. A click looks that
 * name up in the level map, stores the result as the chosen item and has the editor put a preview
 * in hand.
 */
#include "gameflow/map/palette.h"

#include "engine/scene/schema.h"
#include "engine/widgets/text.h"
#include "gameflow/map/level_map.h"
#include "gameflow/map/map_editor.h"
#include "ui/widgets/ui_button.h"

namespace korvanth {
namespace {

constexpr Vec2 firstButton{0, -60};
constexpr Vec2 buttonStep{0, -40};

} // namespace

void ChooseBuildingButton::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, title);
}

void ChooseBuildingButton::start() {
    onOwnButtonClick(*this, [this] { choose(); });
}

void ChooseBuildingButton::choose() const {
    Log::info("ChooseBuildingButton");
    LevelMap& map = *LevelMap::ofLevel();
    // Must be set before the editor is called, which reads it to decide what to preview. If it is
    // null, the editor takes the first building item.
    map.chosenBuildingItem = map.findBuildingItem(buildingName);
    MapEditor::Instance->createChosenBuildingItemPreview();
}

void BuildingItemsListView::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, buttonTemplate, titles);
}

void BuildingItemsListView::start() {
    Vec2 place = firstButton;
    std::size_t index = 0;
    for (const Ref<Object>& item : LevelMap::ofLevel()->buildingItems) {
        ChooseBuildingButton& button = instantiate(*buttonTemplate, &object());
        button.object().setName(item->name() + " button");
        // A copy of an inactive template would be inactive too.
        button.object().setActive(true);
        button.buildingName = item->name();
        // A template's name is kept for the rules and the map file that read it; a player reads the title.
        button.title->text = index < titles.size() ? titles[index] : item->name();
        ++index;
        Rect::of(button.object()).setAnchoredPosition(place);
        // The anchored heights run -60, -100, -140 and so on downwards.
        place += buttonStep;
    }
}

} // namespace korvanth
