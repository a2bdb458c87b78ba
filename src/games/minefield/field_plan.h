// The shape of a mine field, as an entry of the levels configuration gives it:
//
//     {"rows": 3, "cols": 3, "density": 0.5, "empty_lands": [[1, 1]]}
#pragma once

#include "gameflow/levels_config.h"

#include <compare>
#include <optional>
#include <set>

namespace korvanth {

/// Counted from 0, from the top left.
struct CellPlace {
    int row = 0;
    int col = 0;

    auto operator<=>(const CellPlace&) const = default;
};

struct FieldPlan {
    /// Each cell is an object of its own, and a board of 100 by 100 already takes a while to lay out; far larger
    /// ones would exhaust the memory and overflow the count of cells.
    static constexpr int longestSide = 100;

    int rows = 0;
    int cols = 0;
    /// The share of the present cells that hold mines.
    std::optional<float> density;
    /// The missing cells.
    std::set<CellPlace> emptyLands;

    /// Throws for an entry without a size, with a side longer than `longestSide`, or with a value that cannot be read.
    /// Other keys are only logged.
    static FieldPlan read(const main::LevelEntry& entry);
};

} // namespace korvanth
