// The package identifiers of the editions. A rule that differs by edition asks here, at the place where it applies.
#pragma once

#include "engine/system/application.h"

#include <string_view>

namespace korvanth {

namespace Editions {
inline constexpr std::string_view pellandor = "com.korvanth.pellandor";
inline constexpr std::string_view karnovel = "com.korvanth.karnovel";
inline constexpr std::string_view orbelline = "com.korvanth.orbelline";
inline constexpr std::string_view fennimar = "com.korvanth.fennimar";
inline constexpr std::string_view zaltrope = "com.korvanth.zaltrope";
inline constexpr std::string_view hollisvane = "com.korvanth.hollisvane";
inline constexpr std::string_view dunmarrow = "com.korvanth.dunmarrow";
inline constexpr std::string_view tembrel = "com.korvanth.tembrel";
inline constexpr std::string_view crestavel = "com.korvanth.crestavel";
inline constexpr std::string_view brimtaley = "com.korvanth.brimtaley";
inline constexpr std::string_view brimtaley2 = "com.korvanth.brimtaley2";
inline constexpr std::string_view brimtaley3 = "com.korvanth.brimtaley3";
inline constexpr std::string_view quillane = "com.korvanth.quillane";
} // namespace Editions

/// The values of `GameManager::gameName` that rules test.
namespace GameNames {
inline constexpr std::string_view brimtaley = "brimtaley";
inline constexpr std::string_view crestavel = "crestavel";
inline constexpr std::string_view dunmarrow = "dunmarrow";
inline constexpr std::string_view quillane = "quillane";
inline constexpr std::string_view vexhallow = "Vexhallow";
} // namespace GameNames

inline bool isEdition(std::string_view identifier) {
    return Application::identifier() == identifier;
}

/// Any of the tile-matching editions.
inline bool isTileEdition() {
    return Application::identifier().find(GameNames::brimtaley) != std::string::npos;
}

} // namespace korvanth
