// How much experience each level takes. Entry k leads from level k + 1 to the next, and the number of entries is the
// highest level.
#pragma once

#include <string_view>
#include <vector>

namespace korvanth {

class Node;

class ExperienceTable {
public:
    ExperienceTable() = default;
    explicit ExperienceTable(std::vector<int> entries) : entries_(std::move(entries)) {}

    /// One number to a line. Throws `std::invalid_argument` for any other line.
    static ExperienceTable parse(std::string_view text);
    /// A list of numbers in a scene file.
    static ExperienceTable read(const Node& node);

    const std::vector<int>& entries() const { return entries_; }
    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }

    /// 1 at the least, also for an empty table.
    int levelFor(int experience) const;
    /// The experience in all at which `level` ends: the sum of that many entries, or of all there are.
    int experienceToFinish(int level) const;

private:
    std::vector<int> entries_;
};

} // namespace korvanth
