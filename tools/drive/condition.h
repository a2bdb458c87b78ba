// What a script can ask about the game.
#pragma once

#include "script.h"

namespace korvanth::drive {

class Play;

struct Verdict {
    bool holds = false;
    /// What was found, for the message when that is not what the script wanted.
    std::string finding;
};

/// A condition that is misspelt throws; one on something absent is false.
Verdict judge(const Play& play, Words condition);

/// A setting, `count Type`, `scene`, `timescale` or `$name`, as text.
std::string valueOf(const Play& play, Words value);

} // namespace korvanth::drive
