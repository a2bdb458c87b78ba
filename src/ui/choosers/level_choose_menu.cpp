/*
 * Builds or numbers the level buttons and redraws them when the page appears. In normal mode the
 * buttons are first created from a template, then both modes share the numbering and the redraw.
 * The list view at the end lays out two neighbouring pages on either side of the middle.
 */
#include "ui/choosers/level_choose_menu.h"

#include "core/editions.h"
#include "core/save_manager.h"
#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameflow/level_manager.h"
#include "gameflow/seams.h"
#include "ui/choosers/level_button.h"

namespace korvanth {
namespace {

constexpr int columns = 4;
constexpr int buttonSpacing = 150;
constexpr Vec2i firstButtonPosition{-220, -200};
/// From the middle of a paged list to each of its two pages.
constexpr float pageGap = 10;

// The tile edition asks its board source; otherwise the level manager's table decides. Four
// entries make three levels, and an empty table gives 0, not -1.
int countLevels() {
    if (const Socket<LevelSource>& boards = Seams::get().levelSource; boards && isTileEdition())
        return boards->levelCount();
    if (!main::LevelManager::Instance)
        return 0;
    // A level's number is the index of its entry, so the first entry stands for none.
    return std::max(static_cast<int>(main::LevelManager::Instance->levelsConfig.size()) - 1, 0);
}

void placePage(Object& page, Vec2 corner, float x) {
    Rect& rect = Rect::of(page);
    rect.setPivot(corner);
    rect.setAnchoredPosition({x, rect.anchoredPosition().y});
}

} // namespace

void LevelChooseMenu::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, mode, levelButton, buttonsContainer, levelButtons, icon, bg, levelText, description,
                      level, enabledLevel);
    KORVANTH_OPERATIONS(schema, &LevelChooseMenu::updateLevelButtons);
}

void LevelChooseMenu::onEnable() {
    // Loaded before the redraw, because the buttons read the finished levels from the save.
    if (SaveManager::Instance)
        SaveManager::Instance->LoadGame(true);
    updateLevelButtons();
}

void LevelChooseMenu::start() {
    if (mode == LevelMode::Normal)
        createButtons();
    // Numbers follow the place in the list, and an empty place uses one up: a button, a gap and a
    // button become 1 and 3.
    for (int number = 1; LevelButton * button : levelButtons) {
        if (button) {
            button->level = number;
            button->levelChooseMenu = &object();
        }
        ++number;
    }
    // The new numbers change both the caption and the lock, so the buttons are drawn again.
    updateLevelButtons();
}

void LevelChooseMenu::createButtons() {
    const int maxLevels = countLevels();
    Log::info("maxLevels: {0}", maxLevels);
    levelButtons.clear();
    for (int index = 0; index < maxLevels; ++index) {
        Object& button = instantiate(*levelButton, buttonsContainer);
        button.setActive(true);
        // Rows fill from the left and go down: index 5 is column 1 of row 1, an offset of (150,
        // -150), which puts it at (-70, -350).
        const Vec2i offset{index % columns * buttonSpacing, -(index / columns) * buttonSpacing};
        Rect::of(button).setAnchoredPosition(toVec2(firstButtonPosition) + toVec2(offset));
        levelButtons.emplace_back(button.component<LevelButton>());
    }
}

void LevelChooseMenu::updateLevelButtons() {
    for (LevelButton* button : levelButtons)
        if (button)
            button->UIUpdate();
}

void LevelListView::updateUI() {
    // The offset starts at minus the current index, so it is 0 at the current page and 1 at the
    // next. The current page hangs by its right corner just left of the middle, the next by its
    // left corner just right of it.
    for (int offset = -currentIdx(); Object * page : characters) {
        show(page, offset == 0 || offset == 1);
        if (page && offset == 0)
            placePage(*page, pivotOf(Anchor::TopRight), -pageGap);
        else if (page && offset == 1)
            placePage(*page, pivotOf(Anchor::TopLeft), pageGap);
        ++offset;
    }
}

} // namespace korvanth
