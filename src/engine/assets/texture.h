// A grid of pixels that code paints and a `Sprite` shows, such as a mask of fog. Copies share their pixels.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <memory>

namespace korvanth {

class Texture {
public:
    /// A texture without pixels.
    Texture() : Texture(0, 0) {}
    /// Throws for a negative size.
    Texture(int width, int height, Color color = Color::clear);

    int width() const;
    int height() const;

    /// Row 0 is the bottom one. Outside the texture a pixel reads as clear, and writing it does nothing.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);
    void fill(Color color);
    /// Sprites show changed pixels only after this call.
    void apply();

private:
    friend class Sprite;
    struct Pixels;

    std::shared_ptr<Pixels> pixels_;
};

} // namespace korvanth
