// The text of a board: one card to a line, as "x, y, layer, spriteIndex". Further fields are ignored.
#pragma once

#include "engine/math/vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvanth::ThreeTilesMatch {

/// So many cards of one picture vanish together.
inline constexpr int matchSize = 3;

struct CardPlace {
    /// In half cards, to the right and downwards.
    Vec2 cell;
    /// A higher layer lies above a lower one.
    int layer = 0;
    int spriteIndex = 0;
};

/// Throws `std::invalid_argument` with the first line that cannot be read or that names no picture.
std::vector<CardPlace> parseLayout(std::string_view text, std::size_t spriteCount);

/// One text for each layout that `parseLayout` refuses.
std::vector<std::string> layoutFaults(const std::vector<std::string>& texts, std::size_t spriteCount);

} // namespace korvanth::ThreeTilesMatch
