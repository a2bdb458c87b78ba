// The one generator of chance. A world seeds it when it begins, so the same seed and input give the same run.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace korvanth {

/// A sequence of its own, for effects whose looks must not change the course of the game.
class RandomSequence {
public:
    explicit RandomSequence(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t bits();
    /// From 0 to 1, both included.
    float value();
    /// Both bounds included, in either order.
    float range(float from, float to) { return from + (to - from) * value(); }
    /// `to` is excluded; an empty range gives `from`.
    int range(int from, int to);

private:
    std::uint64_t state_;
};

class Random {
public:
    static void seed(std::uint64_t seed) { sequence_ = RandomSequence(seed); }

    static float value() { return sequence_.value(); }
    static float range(float from, float to) { return sequence_.range(from, to); }
    static int range(int from, int to) { return sequence_.range(from, to); }

    /// A position in a list, which must not be empty.
    template <class List>
    static std::size_t index(const List& list) {
        return static_cast<std::size_t>(range(0, static_cast<int>(std::size(list))));
    }
    template <class List>
    static auto pick(const List& list) {
        return list[index(list)];
    }
    template <class List>
    static void shuffle(List& list) {
        for (int left = static_cast<int>(std::size(list)); left > 1; --left)
            std::swap(list[left - 1], list[range(0, left)]);
    }

private:
    static inline RandomSequence sequence_{1};
};

} // namespace korvanth
