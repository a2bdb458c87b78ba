#include "platform/version_info.h"

#include "engine/system/text.h"

#include <nlohmann/json.hpp>

namespace korvanth {
namespace {

/// The description has to fit a dialog, and no longer file is meant for one.
constexpr std::size_t maxFileBytes = 16 * 1024;

/// Without the zeros at the end, so that 1.2.0 is the same as 1.2.
std::optional<std::vector<int>> dottedNumbers(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& piece : split(version, '.')) {
        const std::optional<int> number = tryParseInt(piece);
        if (!number || *number < 0)
            return std::nullopt;
        numbers.push_back(*number);
    }
    while (!numbers.empty() && numbers.back() == 0)
        numbers.pop_back();
    return numbers;
}

} // namespace

std::optional<VersionInfo> VersionInfo::parse(std::string_view json) {
    if (json.size() > maxFileBytes)
        return std::nullopt;
    try {
        const nlohmann::json file = nlohmann::json::parse(json);
        VersionInfo info;
        info.version = file.at("version");
        info.description = file.value("description", "");
        info.url = file.value("url", "");
        return info;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string toText(const VersionInfo& info) {
    return join({info.version, info.description, info.url}, ",");
}

bool isOlderVersion(std::string_view version, std::string_view than) {
    const auto numbers = dottedNumbers(version);
    const auto otherNumbers = dottedNumbers(than);
    return numbers && otherNumbers ? *numbers < *otherNumbers : toLower(version) < toLower(than);
}

} // namespace korvanth
