// Counting that stops at the ends of `int`. Coins and experience grow with play and may be read from a save already at
// the limit, and a wrapped counter would turn a fortune into a debt.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace korvanth {

/// `a + b`, held at `INT_MIN` or `INT_MAX` where it would leave them. `b` is wider, so that a product of two `int`s
/// can be added as it stands.
constexpr int addClamped(int a, std::int64_t b) {
    return static_cast<int>(std::clamp<std::int64_t>(a + b, INT_MIN, INT_MAX));
}

} // namespace korvanth
