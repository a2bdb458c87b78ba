// Readers of the line scripts that scenes hold. A line is a command unless it is blank, a "----" rule or a "#" tag.
#pragma once

#include "engine/content/placed_text.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvanth {

/// A line of a script and where it stands in its text.
struct ScriptLine {
    std::string text;
    /// From 0, counting every line of the text.
    std::size_t index = 0;
};

/// What is wrong with one line of a script.
struct ScriptFault {
    std::size_t line = 0;
    std::string message;
};

/// "content/common/waves/level_1.txt:4: wave line \"1,1,-2\": ..." for each fault, in the order of the lines.
std::vector<std::string> placeFaults(const PlacedText& script, std::vector<ScriptFault> faults);

} // namespace korvanth

namespace korvanth::Util {

/// The commands, trimmed, with their lines.
std::vector<ScriptLine> numberedStringList(std::string_view text);
/// The commands, trimmed.
std::vector<std::string> parseStringList(std::string_view text);
/// For each tag, the index of the first command after it.
std::map<std::string, int> parseStringListGotoPos(std::string_view text);
/// The 2.5 of "px+2.5"; 0 for "px" and for "py-3". Throws `std::invalid_argument` for a malformed token.
float parsePlayerPositionOffset(std::string_view str);

} // namespace korvanth::Util
