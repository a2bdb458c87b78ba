// A colour with straight (not premultiplied) alpha; every channel runs from 0 to 1.
#pragma once

#include <optional>
#include <string_view>

namespace korvanth {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    // Opaque unless stated, so the constants below with three values are all opaque.
    float a = 1;

    // Only declared here, because Color is still incomplete inside its own body; the definitions
    // follow the struct.
    static const Color white, black, clear, grey, red, green, blue, yellow, cyan, magenta;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> fromHex(std::string_view text);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1, 1, 1};
inline constexpr Color Color::black{0, 0, 0};
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::red{1, 0, 0};
inline constexpr Color Color::green{0, 1, 0};
inline constexpr Color Color::blue{0, 0, 1};
inline constexpr Color Color::yellow{1, 0.92f, 0.016f};
inline constexpr Color Color::cyan{0, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1};

// No operator clamps, and alpha is treated like the other channels: two opaque colours add up to
// an alpha of 2 and subtract to 0.
constexpr Color operator+(Color p, Color q) {
    return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
}
constexpr Color operator-(Color p, Color q) {
    return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a};
}
constexpr Color operator*(Color p, Color q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
}
// Fades alpha as well: red times 0.5 is {0.5, 0, 0, 0.5}. `withAlpha` changes the opacity alone.
constexpr Color operator*(Color p, float factor) {
    return {p.r * factor, p.g * factor, p.b * factor, p.a * factor};
}

} // namespace korvanth
