// The script of one stage of an enemy: lines of "command,seconds" that switch between chasing, striking and firing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvanth {

struct StageScript {
    struct Line {
        std::string command;
        float seconds = 0;

        /// An unknown command leaves both switches as they are.
        void apply(bool& enableStrike, bool& enableWeaponAttack) const;
    };

    explicit StageScript(std::string_view text);

    std::vector<Line> lines;
    /// One text for each malformed line; those are left out of `lines`.
    std::vector<std::string> faults;
};

} // namespace korvanth
