// Readers of the line scripts that scenes hold. A line is a command unless it is blank, a "----" rule or a "#" tag.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvanth::Util {

/// The commands, trimmed.
std::vector<std::string> parseStringList(std::string_view text);
/// For each tag, the index of the first command after it.
std::map<std::string, int> parseStringListGotoPos(std::string_view text);
/// The 2.5 of "px+2.5"; 0 for "px" and for "py-3". Throws `std::invalid_argument` for a malformed token.
float parsePlayerPositionOffset(std::string_view str);

} // namespace korvanth::Util
