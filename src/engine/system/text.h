// Helpers for UTF-8 texts. Letter case and white space mean the ASCII ones, whatever the player's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvanth {

std::string trim(std::string_view text);
/// Empty, or nothing but white space.
bool isBlank(std::string_view text);
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
bool containsIgnoreCase(std::string_view text, std::string_view part);

/// Empty pieces are kept, so there is always one piece more than there are separators.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The whole text must be one finite number in range; white space around it and a leading "+" are allowed.
std::optional<int> tryParseInt(std::string_view text);
std::optional<float> tryParseFloat(std::string_view text);
/// The same, throwing std::invalid_argument with the refused text.
int parseInt(std::string_view text);
float parseFloat(std::string_view text);

/// These count characters, not bytes. A stray byte counts as a character of its own.
int utf8Length(std::string_view text);
std::string utf8Prefix(std::string_view text, int count);
std::vector<std::string> utf8Characters(std::string_view text);

} // namespace korvanth
