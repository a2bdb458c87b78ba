/*
 * Looks up and changes the counters and level lists of a save; both kinds of counter go through
 * `countOf` and `modify`, so they share the same limits and the same signal.
 */
#include "core/save.h"

#include "engine/math/counting.h"
#include "engine/system/log.h"

#include <algorithm>

namespace korvanth {
namespace {

int countOf(const Save::Counters& counters, const std::string& name) {
    const auto found = counters.find(name);
    return found == counters.end() ? 0 : found->second;
}

// A new counter given -3 starts at 0, while one at 2 given -5 goes to -3. Listeners get only the
// name, for resources and stats alike.
void modify(Save& save, Save::Counters& counters, const std::string& name, int amount) {
    const auto [entry, isNew] = counters.try_emplace(name, std::max(amount, 0));
    // A counter read from the save may already stand at the limit.
    if (!isNew)
        entry->second = addClamped(entry->second, amount);
    save.statsModified(name);
    for (const auto& [key, value] : counters)
        Log::info("key: {}, value: {}", key, value);
}

} // namespace

int Save::getResourceCount(const std::string& name) const {
    return countOf(resourcesCount, name);
}

int Save::getStatsInt(const std::string& name) const {
    return countOf(statsInt, name);
}

void Save::modifyResource(const std::string& name, int count) {
    modify(*this, resourcesCount, name, count);
}

void Save::modifyStatsInt(const std::string& name, int value) {
    modify(*this, statsInt, name, value);
}

// The pointer leads into `levelPlayStats` and is good only until that list grows or is replaced.
LevelPlayStat* Save::findLevelStat(int level, const std::optional<std::string>& gameMode) {
    for (LevelPlayStat& stat : levelPlayStats)
        if (stat.level == level && (!gameMode || stat.gameMode == gameMode))
            return &stat;
    return nullptr;
}

// The comparison is exact: 0.99 already counts as easy.
std::vector<int>& Save::finishedLevels(float difficultyRatio) {
    if (difficultyRatio == 1)
        return levelsFinished;
    return difficultyRatio < 1 ? levelsFinishedEasy : levelsFinishedHard;
}

} // namespace korvanth
