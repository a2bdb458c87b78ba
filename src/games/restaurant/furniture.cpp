/*
 * Brings a piece of furniture into service once the save is ready and its lock, if any, is open,
 * and runs timed bars for it.
 */
#include "games/restaurant/furniture.h"

#include "core/save_manager.h"
#include "engine/scene/schema.h"
#include "progression/allow_enabled_item.h"
#include "ui/progress_bar.h"

namespace korvanth {

void Furniture::describe(Schema& schema) {
    Collectable::describe(schema);
    KORVANTH_SETTINGS(schema, allowEnabledItem, food);
}

void Furniture::start() {
    Collectable::start();
    if (!allowEnabledItem)
        allowEnabledItem = object().component<AllowEnabledItem>();
    SaveManager::whenReady(*this, [this] {
        if (!allowEnabledItem || allowEnabledItem->isEnabled())
            join();
        else
            allowEnabledItem->enabledChanged.add(*this, [this] { join(); });
    });
}

void Furniture::join() {
    // enabledChanged may report more than once, and a second joinService would list the piece
    // twice in the store.
    if (!std::exchange(inService_, true))
        joinService();
}

RoutineHandle Furniture::runBar(ProgressBar& bar, float duration, std::function<void()> finished) {
    bar.object().setActive(true);
    // Replaces the call left from the bar's previous run. The bar is not hidden here at its end;
    // that is left to the callers.
    bar.finished = std::move(finished);
    return startRoutine(bar.updateProgress(duration));
}

} // namespace korvanth
