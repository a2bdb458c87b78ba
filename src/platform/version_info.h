// The help server's version file, and the order of versions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvanth {

struct VersionInfo {
    std::string version;
    std::string description;
    std::string url;

    /// Nothing unless the text is a JSON object of a sensible length whose known keys hold texts, with a version.
    static std::optional<VersionInfo> parse(std::string_view json);
};

std::string toText(const VersionInfo& info);

/// Dotted numbers compare number by number, so 1.9 is older than 1.10; anything else in dictionary order.
bool isOlderVersion(std::string_view version, std::string_view than);

} // namespace korvanth
