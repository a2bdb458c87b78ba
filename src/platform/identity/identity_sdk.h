// The names and codes of the anti-addiction identity SDK.
#pragma once

#include <string_view>

namespace korvanth::IdentitySdk {

inline constexpr std::string_view mainClass = "identity.IdentitySdk";
inline constexpr std::string_view builderClass = "identity.ParameterBuilder";
inline constexpr std::string_view launchActivityClass = "identity.LaunchActivity";

/// The player may play.
inline constexpr int signedIn = 100;
/// The player may not, or no longer.
inline constexpr int mustLeave = 2005;

} // namespace korvanth::IdentitySdk
