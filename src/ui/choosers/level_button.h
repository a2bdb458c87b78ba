// Chooses one level. It is locked until the level before it is finished.
#pragma once

#include "engine/math/color.h"
#include "ui/choosers/choice_card.h"

namespace korvanth {

class LevelButton : public ChoiceCard {
public:
    /// Which of the save's lists of finished levels opens it.
    enum class LevelsType { Normal, Boss };

    int level = 1;
    LevelsType levelsType = LevelsType::Normal;
    bool needPrevLevelFinishedToEnable = true;
    bool defaultEnabled = false;

    Ref<Text> levelText;
    Color defaultBgColor = Color::white;
    Color defaultLevelTextColor = Color::white;
    Color disabledLevelTextColor = Color::grey;

    Ref<Object> levelChooseMenu;
    bool clickToHideLevelMenu = true;
    /// The opponent's template, in the tile game's fight mode.
    Ref<Object> enemyTemplate;

    void describe(Schema& schema) override;

    bool enabledLevel() const override;
    void UIUpdate() override;
    void click() override;
};

} // namespace korvanth
