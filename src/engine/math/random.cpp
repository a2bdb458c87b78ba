#include "engine/math/random.h"

namespace korvanth {

// SplitMix64. The standard distributions differ between libraries, so a seed would not give the same run everywhere.
std::uint64_t RandomSequence::bits() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

float RandomSequence::value() {
    constexpr int floatBits = 24;
    return static_cast<float>(bits() >> (64 - floatBits)) / static_cast<float>((1 << floatBits) - 1);
}

int RandomSequence::range(int from, int to) {
    if (to <= from)
        return from;
    const auto span = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(bits() % span));
}

} // namespace korvanth
