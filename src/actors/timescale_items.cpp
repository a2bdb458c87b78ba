/*
 * Keeps a list of overlapping slow motions and derives the game's time scale from it. An item is
 * added by begin, marked as ended by end, and dropped only when the whole list is cleared. The
 * newest running item sets the time scale, while the effect on the player belongs to the newest
 * item with the trap tag, so the two are tracked separately.
 */
#include "actors/timescale_items.h"

#include "actors/level_access.h"
#include "actors/player.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "gameflow/game_manager.h"

#include <algorithm>

namespace korvanth {
namespace {

// A trap that targets the player passes this fixed ratio to setSpeedByRatio, whatever its
// changeSpeedRatio is.
constexpr float trappedSpeedRatio = 0.5f;

} // namespace

TimescaleItems::Id TimescaleItems::begin(float changeSpeedRatio, std::string_view itemTag, TargetType targetType) {
    const bool isTrap = itemTag == trapTag;
    // The player carries the effect of one trap at a time. This search must come before the new
    // item is added, or it would find that item instead of the one before it.
    if (const Item* previous = lastTrap(); previous && isTrap)
        resetEffect(*previous);
    const Item& item = items_.emplace_back(Item{++lastId_, changeSpeedRatio, targetType, std::string(itemTag)});
    Log::info("ChangeTimescaleItem start, targetType: {0}, changeSpeedRatio: {1}, Time.timeScale: {2}",
              enumName(targetType), changeSpeedRatio, Time::scale());
    showVolume(true);
    GameManager::setTimeScale(changeSpeedRatio);
    if (isTrap)
        applyEffect(item);
    return item.id;
}

void TimescaleItems::end(Id id) {
    const auto item = std::ranges::find(items_, id, &Item::id);
    if (item == items_.end() || item->isEnd)
        return;
    Log::info("ChangeTimescaleItem finish, targetType: {0}, changeSpeedRatio: {1}, Time.timeScale before reset: {2}",
              enumName(item->targetType), item->changeSpeedRatio, Time::scale());

    // Must be worked out before the item is marked, because lastRunning skips ended items. Say an
    // item of 0.5 is followed by one of 0.2: ending the first leaves the scale at 0.2, while
    // ending the second hands it back to 0.5.
    const bool setThePace = &*item == lastRunning();
    item->isEnd = true;
    if (setThePace)
        handBackTimeScale();
    else
        Log::info("ChangeTimescaleItem finish but this is not last in currentExecutingChangeTimescaleItems");
    // An older trap needs no reset here, since begin already undid its effect when the newer trap
    // came.
    if (&*item == lastTrap())
        resetEffect(*item);

    // Clearing waits until nothing runs, and it invalidates item. lastId_ keeps counting, so a
    // late end with an old id finds nothing rather than a newer item.
    if (!lastRunning()) {
        Log::info("currentExecutingChangeTimescaleItems.Count: {0}, all isEnd and will be cleared", items_.size());
        items_.clear();
    }
}

float TimescaleItems::scale() const {
    const Item* item = lastRunning();
    return item ? item->changeSpeedRatio : 1;
}

void TimescaleItems::handBackTimeScale() {
    Log::info("otherNotEndedItems.Count: {0}", std::ranges::count(items_, false, &Item::isEnd));
    if (lastRunning())
        Log::info("use previous item timescale: {0}", scale());
    else
        showVolume(false);
    GameManager::setTimeScale(scale());
}

const TimescaleItems::Item* TimescaleItems::lastRunning() const {
    const auto found = std::find_if(items_.rbegin(), items_.rend(), [](const Item& item) { return !item.isEnd; });
    return found == items_.rend() ? nullptr : &*found;
}

TimescaleItems::Id TimescaleItems::lastRunningWithTag(std::string_view itemTag) const {
    const auto found = std::find_if(items_.rbegin(), items_.rend(),
                                    [itemTag](const Item& item) { return !item.isEnd && item.itemTag == itemTag; });
    return found == items_.rend() ? 0 : found->id;
}

// Unlike lastRunning, this also finds a trap that has ended, which end relies on, as it marks the
// item before it asks.
const TimescaleItems::Item* TimescaleItems::lastTrap() const {
    const auto found =
        std::find_if(items_.rbegin(), items_.rend(), [](const Item& item) { return item.itemTag == trapTag; });
    return found == items_.rend() ? nullptr : &*found;
}

void TimescaleItems::showVolume(bool show) {
    if (GameManager::instance)
        fadeVolume(GameManager::instance->timeStopVolume, show);
}

void TimescaleItems::applyEffect(const Item& item) {
    Player* player = levelPlayer();
    if (!player)
        return;
    if (item.targetType == TargetType::Player)
        player->setSpeedByRatio(trappedSpeedRatio);
    else
        player->outrunTime(true);
}

void TimescaleItems::resetEffect(const Item& item) {
    Log::info("resetEffect, item: {0}", item.id);
    Player* player = levelPlayer();
    if (!player)
        return;
    if (item.targetType == TargetType::Player)
        player->resetSpeed();
    else
        player->outrunTime(false);
}

} // namespace korvanth
