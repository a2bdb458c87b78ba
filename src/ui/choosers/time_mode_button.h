// Chooses how long a run lasts.
#pragma once

#include "gameflow/level_manager.h"
#include "ui/choosers/choice_card.h"

namespace korvanth {

class TimeModeButton : public ChoiceCard {
public:
    main::LevelManager::LevelTimeMode timeMode = main::LevelManager::LevelTimeMode::M10;
    /// The number that the button shows.
    int level = 1;
    Ref<Text> levelText;
    Ref<Object> levelChooseMenu;
    bool clickToHideLevelMenu = true;

    void describe(Schema& schema) override;

    bool enabledLevel() const override { return enabledLevel_; }
    void UIUpdate() override;
    void click() override;

private:
    bool enabledLevel_ = false;
};

} // namespace korvanth
