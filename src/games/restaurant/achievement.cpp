/*
 * Shows rows as finished or not, and lets the page mark its one achievement as finished once the
 * save data lists level 1 among the finished levels.
 */
#include "games/restaurant/achievement.h"

#include "core/save_manager.h"
#include "core/show.h"
#include "core/translate_manager.h"
#include "engine/scene/schema.h"
#include "engine/widgets/text.h"

#include <algorithm>

namespace korvanth {

void AchievementRow::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, finishedText, finishedIcon, overlay);
}

void AchievementRow::showFinished(bool finished) {
    show(finishedIcon, finished);
    show(overlay, !finished);
    Text* word = finishedText ? finishedText->component<Text>() : nullptr;
    // A row without a text still switches its icon and overlay.
    if (!word)
        return;
    // Taken on the first call, before grey can overwrite it, so that a row finished later gets the
    // scene's colour back.
    if (!finishedColor_)
        finishedColor_ = word->color;
    word->text = TranslateManager::t(finished ? "ACHIEVEMENT_FINISHED" : "ACHIEVEMENT_NOT_FINISHED");
    word->color = finished ? *finishedColor_ : Color::grey;
}

void AchievementItem::describe(Schema& schema) {
    AchievementRow::describe(schema);
    KORVANTH_SETTINGS(schema, finished);
}

void AchievementPage::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, level1NormalAchievement);
}

void AchievementPage::start() {
    // The save may be ready only after the item has drawn itself, so the item is told to draw
    // again.
    SaveManager::whenReady(*this, [this] {
        if (std::ranges::count(SaveManager::Instance->loadedSaveData.levelsFinished, 1) == 0)
            return;
        level1NormalAchievement->finished = true;
        level1NormalAchievement->UIUpdate();
    });
}

} // namespace korvanth
