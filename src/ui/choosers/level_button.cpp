/*
 * Opens a level's button by the save's list of finished levels and draws its number in the
 * matching colours. A click hands the level to the board source in the tile game, and in each case
 * to the level manager if there is one.
 */
#include "ui/choosers/level_button.h"

#include "core/editions.h"
#include "core/save_manager.h"
#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/system/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"
#include "gameflow/level_manager.h"
#include "gameflow/seams.h"

namespace korvanth {

void LevelButton::describe(Schema& schema) {
    ChoiceCard::describe(schema);
    KORVANTH_SETTINGS(schema, level, levelsType, needPrevLevelFinishedToEnable, defaultEnabled, levelText,
                      defaultBgColor, defaultLevelTextColor, disabledLevelTextColor, levelChooseMenu,
                      clickToHideLevelMenu, enemyTemplate);
}

bool LevelButton::enabledLevel() const {
    // These cases open the button without a look at the save, so they hold even before a
    // `SaveManager` exists.
    if (level == 1 || defaultEnabled || (GameManager::instance && GameManager::instance->isDebug))
        return true;
    if (!needPrevLevelFinishedToEnable || !SaveManager::Instance)
        return false;
    const Save& save = SaveManager::Instance->loadedSaveData;
    const std::vector<int>& finished = levelsType == LevelsType::Boss ? save.bossLevelsFinished : save.levelsFinished;
    // Level 5 opens once 4 is in the list that `levelsType` selects.
    return std::ranges::count(finished, level - 1) > 0;
}

void LevelButton::UIUpdate() {
    const bool open = enabledLevel();
    showEnabled(open);
    // Has to follow `showEnabled`, which paints an open card white; a locked one keeps its grey.
    if (bg && open)
        bg->color = defaultBgColor;
    if (levelText)
        levelText->color = open ? defaultLevelTextColor : disabledLevelTextColor;
    showNumber(levelText, level);
}

void LevelButton::click() {
    const Socket<LevelSource>& boards = Seams::get().levelSource;
    // The board source gets the number less one, so the button for level 1 starts 0, while the
    // level manager below gets the number as it stands.
    if (boards && GameManager::instance && contains(GameManager::instance->gameName, GameNames::brimtaley))
        boards->startLevel(level - 1, enemyTemplate);
    if (clickToHideLevelMenu)
        show(levelChooseMenu, false);
    if (main::LevelManager::Instance)
        main::LevelManager::Instance->level = level;
}

} // namespace korvanth
