// What a ranged weapon keeps of its bullet pattern from salvo to salvo: the line, the bullet cache and slow motion.
#include "enemies/enemy.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/system/log.h"
#include "engine/system/text.h"
#include "gameflow/game_manager.h"
#include "weapons/flaming_sword.h"
#include "weapons/position_sampler.h"
#include "weapons/ranged_weapon.h"
#include "weapons/salvo.h"

#include <algorithm>
#include <stdexcept>

namespace korvanth {
namespace {

/// A cooldown that outlasts any bullet.
constexpr float heldCoolDown = 999;
// Serves both as the pause between two looks at a bullet and as the time that `hasArrivedAtBottom`
// looks ahead. The two must match, or a bullet could cross the edge between looks.
constexpr float watchInterval = 0.1f;
constexpr float watchdogInterval = 1;
// Counted from the latest slow motion command and noticed at the watchdog's next check, not at
// once.
constexpr float maxSlowMotionSeconds = 5;

/// The player position that the "cache" forms of all bullet patterns share.
struct PatternMemory : Service {
    float cachePlayerX = 0;
    float cachePlayerY = 0;
};

// A bullet back in the pool still exists but is inactive, so a null check alone would miss it.
bool isGone(const FlamingSword* bullet) {
    return !bullet || !bullet->object().active();
}

bool hasArrivedAtBottom(const FlamingSword& bullet) {
    // Judges where the bullet will be at the next look: at height -4.9 with a speed of -2 and a
    // ratio of 1 it reaches -5.1, which counts as arrived for an edge at -5.
    const float ahead = bullet.object().position().y + bullet.y_speed() * bullet.speedRatio * watchInterval;
    return ahead <= GameManager::instance->screenBottomRightPosition.y;
}

} // namespace

Routine RangedWeapon::CreateBullet(SalvoCallback callback, bool useCustomStartPosition) {
    return Salvo::fire(this, std::move(callback), useCustomStartPosition);
}

std::vector<std::string> RangedWeapon::patternFaults(const PlacedText& pattern) {
    return placeFaults(pattern, findPatternFaults(pattern.text));
}

void RangedWeapon::cutStageScripts() {
    // Emptied first, so that cutting again does not append. Each text yields one entry, even a
    // faulty one, which keeps the positions equal to the stage numbers.
    stageModes_.clear();
    for (const PlacedText& text : stageModesText) {
        logFaults(text);
        stageModes_.emplace_back(text.text);
    }
}

/// A command with an unknown key does nothing while playing, so it is told when the pattern is cut.
void RangedWeapon::logFaults(const PlacedText& pattern) {
    for (const std::string& fault : patternFaults(pattern))
        Log::error("{}", fault);
}

void RangedWeapon::selectModes() {
    // Stage patterns shut out `fullModeText` even when the owner is no enemy; `modes_` then stays
    // as it was, and if it was never set there is no line to fire.
    if (!stageModes_.empty()) {
        if (const main::Enemy* enemy = ownerEnemy())
            selectStageModes(enemy->currentStageIdx);
    } else if (!modes_ || fullModeText.text != cutText_) {
        logFaults(fullModeText);
        // The trimmed text is written back to the setting as well. Otherwise a text with outer
        // blanks would differ from `cutText_` each time and be cut anew for each salvo.
        cutText_ = fullModeText.text = trim(fullModeText.text);
        modes_ = std::make_shared<const PatternLines>(cutPattern(cutText_));
    }
}

void RangedWeapon::selectStageModes(int stageIndex) {
    // A stage beyond the last pattern reuses the last one: with three patterns, index 5 becomes 2.
    // The caller ensures that there is at least one.
    const StagePattern& stage = stageModes_[std::clamp(stageIndex, 0, static_cast<int>(stageModes_.size()) - 1)];
    if (!randomSampleMode) {
        Log::info("this.modes.Count: {0}, currentModeIndex: {1}, this.stageModes.Count: {2}, "
                  "enemy.currentStageIdx: {3}",
                  modes_ ? modes_->size() : 0, currentModeIndex, stageModes_.size(), stageIndex);
        modes_ = stage.whole;
    } else if (needResampleModes) {
        // The draw holds until `advanceLine` passes the block's last line, so a change of stage
        // midway shows at the next draw.
        modes_ = Random::pick(stage.blocks);
        // An empty block has no last line that would ask for the next draw.
        needResampleModes = modes_->empty();
    }
}

std::shared_ptr<const PatternLine> RangedWeapon::chooseLine() {
    selectModes();
    if (!modes_ || modes_->empty())
        return nullptr;
    // The pattern may have changed since the last salvo: index 6 in a new pattern of four lines
    // starts over at 0.
    if (currentModeIndex < 0 || currentModeIndex >= std::ssize(*modes_))
        currentModeIndex = 0;
    // The pointer aims at one line but shares ownership of the whole list, so the line stays valid
    // after `modes_` is replaced.
    return {modes_, &(*modes_)[currentModeIndex]};
}

// Needs `modes_` to be set, so it belongs after a `chooseLine` that returned a line.
void RangedWeapon::advanceLine() {
    const int lineCount = static_cast<int>(modes_->size());
    if (lineCount == 0)
        return;
    if (currentModeIndex + 1 == lineCount)
        needResampleModes = true;
    // Wraps around: with four lines, index 3 is followed by 0.
    currentModeIndex = (currentModeIndex + 1) % lineCount;
}

FlamingSword& RangedWeapon::cachedBullet(int index) const {
    if (index < 0 || index >= std::ssize(cacheBullets))
        throw std::out_of_range(fmt::format("there is no b[{}] among {} cached bullets", index, cacheBullets.size()));
    // Refuses an empty reference alone; a bullet that is merely inactive in the pool still passes,
    // unlike in `isGone`.
    if (!cacheBullets[index])
        throw std::out_of_range(fmt::format("b[{}] is gone", index));
    return *cacheBullets[index]->component<FlamingSword>();
}

Vec3 RangedWeapon::parseGeneralPosition(const PositionExpression& position) const {
    if (position.usesSampler()) {
        if (positionSamplers.empty())
            throw std::out_of_range("the weapon has no position sampler");
        return positionSamplers.front()->sample();
    }
    auto& memory = World::current().service<PatternMemory>();
    // Bullet indices are resolved through `cachedBullet`, with its exceptions for a wrong index.
    return position.evaluate(memory.cachePlayerX, memory.cachePlayerY,
                             [this](int index) { return cachedBullet(index).object().position().xy(); });
}

void RangedWeapon::awaitScreenBottom() {
    setSwingCoolDown(heldCoolDown);
    // Lets `onDisable` tell this hold from an ordinary cooldown and lift it.
    awaitsBullet_ = true;
}

// Runs once for each watched bullet. If three are watched and two vanish, the count falls to 1 and
// the hold remains; the third releases it by arriving or vanishing. A bullet that arrives releases
// it at once, however many still fly.
Routine RangedWeapon::updateCd(Ref<FlamingSword> watched) {
    ++watchedBullets_;
    do
        co_await seconds(watchInterval);
    while (!isGone(watched) && !hasArrivedAtBottom(*watched));
    // A bullet that is gone lets the weapon go only when no other one may still arrive.
    if (--watchedBullets_ > 0 && isGone(watched))
        co_return;
    setSwingCoolDown(0);
    awaitsBullet_ = false;
}

// A scale above 1 matches neither branch and is ignored.
void RangedWeapon::commandTimeScale(float scale) {
    if (scale < 1)
        startSlowMotion(scale);
    else if (scale == 1)
        endLastSlowMotion();
}

void RangedWeapon::startSlowMotion(float scale) {
    // Without a running weapon there would be no watchdog to end it.
    if (!object().isActiveInWorld())
        return;
    // The watchdog loops without end, so a second one must not be started beside it.
    if (!watchdog_.isRunning())
        watchdog_ = startRoutine(checkTimecaleEnd());
    // Each command renews the start time: after commands at 0 and 4 seconds, both items may run
    // until the limit passes at 9.
    lastTimeScaleCommandStartTime = Time::now();
    lastTimeScaleCommandEnded = false;
    TimescaleItems& items = GameManager::instance->currentExecutingChangeTimescaleItems;
    slowMotionItems_.push_back(items.begin(scale, TimescaleItems::bossTag));
}

void RangedWeapon::endLastSlowMotion() {
    lastTimeScaleCommandEnded = true;
    TimescaleItems& items = GameManager::instance->currentExecutingChangeTimescaleItems;
    // The latest item with this tag may belong to another weapon; the erase below then finds
    // nothing to remove.
    if (const TimescaleItems::Id last = items.lastRunningWithTag(TimescaleItems::bossTag)) {
        items.end(last);
        std::erase(slowMotionItems_, last);
    } else {
        // With no tagged item left to end, normal speed is set directly.
        GameManager::setTimeScale(1);
        TimescaleItems::showVolume(false);
    }
}

void RangedWeapon::endSlowMotion() {
    // The list is emptied before the items are ended, so a repeated call, such as the watchdog's,
    // has nothing left to do.
    for (const TimescaleItems::Id item : std::exchange(slowMotionItems_, {})) {
        lastTimeScaleCommandEnded = true;
        if (GameManager::instance)
            GameManager::instance->currentExecutingChangeTimescaleItems.end(item);
    }
}

Routine RangedWeapon::checkTimecaleEnd() {
    while (true) {
        co_await seconds(watchdogInterval);
        if (Time::now() - lastTimeScaleCommandStartTime > maxSlowMotionSeconds)
            endSlowMotion();
    }
}

} // namespace korvanth
