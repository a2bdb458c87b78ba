#include "actors/pickups/change_timescale_item.h"

#include "engine/scene/schema.h"
#include "gameflow/game_manager.h"

namespace korvanth {
namespace {

/// The screen changes its look a moment before time does.
constexpr float warningTime = 0.2f;
constexpr float realDuration = 3;

/// Runs on the game manager, for the pickup is gone by then.
Routine slowTime(Ref<GameManager> game, float ratio, std::string tag, TimescaleItems::TargetType target) {
    TimescaleItems::showVolume(true);
    co_await seconds(warningTime);
    const TimescaleItems::Id item = game->currentExecutingChangeTimescaleItems.begin(ratio, tag, target);
    // Stopped time would never count the wait down.
    co_await (ratio > 0 ? seconds(ratio * realDuration) : realSeconds(realDuration));
    game->currentExecutingChangeTimescaleItems.end(item);
}

} // namespace

void ChangeTimescaleItem::describe(Schema& schema) {
    Collectable::describe(schema);
    KORVANTH_SETTINGS(schema, changeSpeedRatio, targetType, itemTag);
}

void ChangeTimescaleItem::use() {
    if (GameManager* game = GameManager::instance)
        game->startRoutine(slowTime(game, changeSpeedRatio, itemTag, targetType));
}

} // namespace korvanth
