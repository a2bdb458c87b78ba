// The table of what a script can say, and the running of its lines.
#pragma once

#include "script.h"

namespace korvanth::drive {

class Play;

struct Command {
    std::string name;
    /// As in the documentation, for the message about a line with too few or too many words.
    std::string usage;
    std::size_t fewestWords;
    std::size_t mostWords;
    void (*run)(Play& play, const Line& line);
    bool opensBlock = false;
};

/// Throws a `Failure` for an unknown command or a wrong number of words.
const Command& commandOf(const Line& line);

/// Stops at the first line that fails, with a std::runtime_error that quotes it.
void runScript(Play& play, const Script& script);

} // namespace korvanth::drive
