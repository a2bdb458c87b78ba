// The script of one stage of an enemy: lines of "command,seconds" that switch between chasing, striking and firing.
#pragma once

#include "core/script_text.h"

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

    /// The commands that a line may begin with.
    static std::vector<std::string> commandNames();

    explicit StageScript(std::string_view text);

    std::vector<Line> lines;
    /// One for each faulty line. A line without its seconds is left out of `lines`; the others play as written.
    std::vector<ScriptFault> faults;
};

} // namespace korvanth
