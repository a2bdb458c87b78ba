// What the ad and identity SDKs are started with. Each value is a CMake cache variable: see cmake/settings.cmake.
#pragma once

#include <span>
#include <string_view>

namespace korvanth::build {

/// An edition's entry with the first ad network.
struct AdAccount {
    std::string_view identifier;
    std::string_view scrambledAppId;
    std::string_view placement;
};

extern const char16_t adScramble;
extern const std::string_view scrambledAdAppKey;
extern const std::span<const AdAccount> primaryAdAccounts;
extern const std::string_view scrambledSecondaryAdAppId;
extern const std::string_view secondaryAdPlacement;

extern const std::string_view identityGameId;
extern const std::string_view identityPassword;
extern const std::string_view identityContact;
extern const int identityOrientation;

} // namespace korvanth::build
