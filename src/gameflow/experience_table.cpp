/*
 * Reads the cost of each level from text or from a scene node, then answers which level an amount
 * of experience reaches and how much a level takes in all.
 */
#include "gameflow/experience_table.h"

#include "core/script_text.h"
#include "engine/content/node.h"
#include "engine/system/text.h"

#include <algorithm>
#include <numeric>

namespace korvanth {

ExperienceTable ExperienceTable::parse(std::string_view text) {
    std::vector<int> entries;
    for (const std::string& line : Util::parseStringList(text))
        entries.push_back(parseInt(line));
    return ExperienceTable(std::move(entries));
}

ExperienceTable ExperienceTable::read(const Node& node) {
    std::vector<int> entries;
    for (const Node& item : node.items())
        entries.push_back(item.integer());
    return ExperienceTable(std::move(entries));
}

int ExperienceTable::levelFor(int experience) const {
    // Pays for one level after another. With entries 10, 20 and 30, an experience of 35 leaves 25,
    // then 5, and gives level 3. The loop stops at `size()`, so the last entry is never spent.
    int level = 1;
    for (long left = experience; level < size() && left >= entries_[level - 1]; ++level)
        left -= entries_[level - 1];
    return level;
}

int ExperienceTable::experienceToFinish(int level) const {
    // With entries 10, 20 and 30, level 2 gives 30, a level of 0 or less gives 0, and one above 3
    // gives 60.
    return std::accumulate(entries_.begin(), entries_.begin() + std::clamp(level, 0, size()), 0);
}

} // namespace korvanth
