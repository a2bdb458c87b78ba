#include "engine/system/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace korvanth {
namespace {

constexpr std::string_view whiteSpace = " \t\r\n\v\f";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(whiteSpace);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <class Number>
std::optional<Number> tryParse(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, problem] = std::from_chars(text.begin(), text.end(), value);
    if (problem != std::errc{} || end != text.end() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// The bytes of the first character of a text that is not empty.
std::size_t characterSize(std::string_view text) {
    const auto first = static_cast<unsigned char>(text.front());
    const std::size_t announced = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    std::size_t size = 1;
    while (size < announced && size < text.size() && (text[size] & 0xC0) == 0x80)
        ++size;
    return size;
}

} // namespace

std::string trim(std::string_view text) {
    return std::string(trimmed(text));
}

bool isBlank(std::string_view text) {
    return trimmed(text).empty();
}

std::string toLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), lower);
    return result;
}

std::string toUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), upper);
    return result;
}

bool containsIgnoreCase(std::string_view text, std::string_view part) {
    return part.empty() || !std::ranges::search(text, part, {}, lower, lower).empty();
}

std::vector<std::string> split(std::string_view text, char separator) {
    return split(text, std::string_view(&separator, 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        result.append(i == 0 ? "" : separator).append(pieces[i]);
    return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::optional<int> tryParseInt(std::string_view text) {
    return tryParse<int>(text);
}

std::optional<float> tryParseFloat(std::string_view text) {
    return tryParse<float>(text);
}

int parseInt(std::string_view text) {
    if (const auto value = tryParseInt(text))
        return *value;
    throw std::invalid_argument('"' + std::string(text) + "\" is not a whole number");
}

float parseFloat(std::string_view text) {
    if (const auto value = tryParseFloat(text))
        return *value;
    throw std::invalid_argument('"' + std::string(text) + "\" is not a number");
}

int utf8Length(std::string_view text) {
    int count = 0;
    for (; !text.empty(); text.remove_prefix(characterSize(text)))
        ++count;
    return count;
}

std::string utf8Prefix(std::string_view text, int count) {
    std::size_t size = 0;
    for (; count > 0 && size < text.size(); --count)
        size += characterSize(text.substr(size));
    return std::string(text.substr(0, size));
}

std::vector<std::string> utf8Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (; !text.empty(); text.remove_prefix(characters.back().size()))
        characters.emplace_back(text.substr(0, characterSize(text)));
    return characters;
}

} // namespace korvanth
