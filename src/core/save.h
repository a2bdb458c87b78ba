// All of the player's lasting progress. Everyone changes the loaded record in place and then asks `SaveManager` to
// write it.
#pragma once

#include "core/skill_record.h"
#include "engine/scene/signal.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvanth {

/// The times of a level that has been won, in whole seconds.
struct LevelPlayStat {
    int level = 0;
    float difficulty = 1;
    std::optional<std::string> gameMode;
    int min_survive_time = 0;
    int max_survive_time = 0;

    bool operator==(const LevelPlayStat&) const = default;
};

struct Save {
    using Counters = std::map<std::string, int>;

    int pesos = 0;
    int experience = 0;
    int WeaponLevel = 0;
    int rage = 0;
    int highestKillCount = 0;
    std::vector<SkillRecord> talentSkills;
    /// From before there were lists of levels; loading carries it over into `levelsFinished`.
    bool level1Finished = false;
    std::vector<int> levelsFinished;
    std::vector<int> levelsFinishedEasy;
    std::vector<int> levelsFinishedHard;
    std::vector<int> bossLevelsFinished;
    std::vector<std::string> charactersUnlocked;
    std::vector<std::string> itemsUnlocked;
    Counters resourcesCount;
    std::vector<LevelPlayStat> levelPlayStats;
    Counters statsInt;
    std::map<std::string, bool> guideShowed;
    /// Told the name of a counter after each change. Its listeners outlast a new load of the record.
    Signal<const std::string&> statsModified;
    int lastCompletedTaskIndex = -1;
    int storeRating = 0;
    /// Blank means Chinese.
    std::string lang;

    /// 0 for a counter that does not exist.
    int getResourceCount(const std::string& name) const;
    int getStatsInt(const std::string& name) const;
    /// A new counter starts at 0 at the least; after that it may fall below.
    void modifyResource(const std::string& name, int count);
    void modifyStatsInt(const std::string& name, int value);
    void addResource(const std::string& name) { modifyResource(name, 1); }
    void addStatsInt(const std::string& name) { modifyStatsInt(name, 1); }

    /// The first record of that level, and of that mode if one is given; or null.
    LevelPlayStat* findLevelStat(int level, const std::optional<std::string>& gameMode = {});
    /// The list of finished levels for a difficulty ratio: below 1, exactly 1, or above.
    std::vector<int>& finishedLevels(float difficultyRatio);
};

} // namespace korvanth
