// The map editor's list of things to place.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class Text;

/// Chooses the building item of its name; its title shows the name that a player reads.
class ChooseBuildingButton : public Component {
public:
    Ref<Text> title;
    /// The building item's template name, which the map file keeps.
    std::string buildingName;

    void describe(Schema& schema) override;
    void start() override;

private:
    void choose() const;
};

/// Makes a column of buttons, one for each of the game manager's building items.
class BuildingItemsListView : public Component {
public:
    Ref<ChooseBuildingButton> buttonTemplate;
    /// What the buttons show, in the order of the building items; an item past the end shows its template's name.
    std::vector<std::string> titles;

    void describe(Schema& schema) override;
    void start() override;
};

} // namespace korvanth
