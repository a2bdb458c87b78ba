// Pixels in memory, top row first. Their colour is premultiplied by their alpha, so that smooth scaling never lets
// the colour of an invisible pixel bleed into its neighbours as a dark fringe.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace korvanth {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Takes the channels as they are, held between 0 and 1.
    static constexpr Pixel of(Color color) { return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)}; }
    static constexpr Pixel premultiplied(Color color) { return of(color.withAlpha(1) * clamp01(color.a)); }

    constexpr Color color() const { return Color{float(r), float(g), float(b), float(a)} * (1.f / 255); }

    bool operator==(const Pixel&) const = default;

private:
    static constexpr std::uint8_t byte(float channel) { return std::uint8_t(clamp01(channel) * 255 + 0.5f); }
};

struct Bitmap {
    Vec2i size;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    explicit Bitmap(Vec2i size) : size(size), pixels(std::size_t(size.x) * std::size_t(size.y)) {}
    /// Copies and frees the surface that a library call returned. A null one throws, naming `what` was being made.
    static Bitmap take(SDL_Surface* surface, const std::string& what);
    /// Draws an SVG text at the size that it gives. Throws if it cannot, naming `what` was being made.
    static Bitmap fromSvg(const std::string& text, const std::string& what);

    Pixel& at(int x, int y) { return pixels[std::size_t(y * size.x + x)]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y * size.x + x)]; }
    int pitch() const { return size.x * int(sizeof(Pixel)); }

    /// Writes an opaque PNG file. Throws if it cannot.
    void save(const std::string& path) const;
};

} // namespace korvanth
