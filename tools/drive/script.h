// The text of a play, read into lines of words. Blocks hold their lines, and included files are already in place.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvanth::drive {

/// A line that cannot be understood, or whose demand the game does not meet.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Words = std::span<const std::string>;

struct Line {
    /// "menu.play:12: click Start", to stand before a message.
    std::string quotation;
    std::string command;
    std::vector<std::string> arguments;
    std::vector<Line> body;
};

using Script = std::vector<Line>;

/// "-" reads standard input. An unknown command, an open quote or a block without its end throws before anything runs.
Script readScript(const std::string& path);

std::string sentence(Words words);

/// Takes `keyword VALUE` off the end of `words` and returns the value, or null if the words end otherwise.
const std::string* takeClause(Words& words, std::string_view keyword);

} // namespace korvanth::drive
