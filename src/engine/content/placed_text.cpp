/*
 * Asks the origin node for a line's place, or else counts from 1.
 */
#include "engine/content/placed_text.h"

#include <fmt/core.h>

namespace korvanth {

std::string PlacedText::placeOfLine(std::size_t index) const {
    std::string place = origin_.placeOfLine(index);
    return place.empty() ? fmt::format("line {}", index + 1) : place;
}

} // namespace korvanth
