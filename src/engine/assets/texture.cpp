/*
 * Keeps two copies of a texture's pixels: the colours that code writes and the bitmap that sprites
 * show. `setPixel` and `fill` touch only the first, and `apply` carries them over and raises the
 * revision. Handles and sprites share one `Pixels`, which lives until the last of them is gone.
 */
#include "engine/assets/texture.h"

#include "engine/assets/artwork.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace korvanth {

struct Texture::Pixels {
    Vec2i size;
    /// Top row first, like a bitmap.
    std::vector<Color> colors;
    Bitmap applied;
    int revision = 0;

    // Rows are counted from the bottom but stored from the top: in a texture of 4 by 3, pixel (1,
    // 0) is entry (3 - 1 - 0) * 4 + 1 = 9.
    Color* find(int x, int y) {
        const bool inside = x >= 0 && x < size.x && y >= 0 && y < size.y;
        return inside ? &colors[std::size_t((size.y - 1 - y) * size.x + x)] : nullptr;
    }
};

Texture::Texture(int width, int height, Color color) : pixels_(std::make_shared<Pixels>()) {
    if (width < 0 || height < 0)
        throw std::invalid_argument(fmt::format("a texture cannot be {} by {} pixels", width, height));
    pixels_->size = {width, height};
    pixels_->applied = Bitmap(pixels_->size);
    // Both buffers must have the same length, as `apply` writes one from the other without a
    // check.
    pixels_->colors.assign(pixels_->applied.pixels.size(), color);
    apply();
}

int Texture::width() const {
    return pixels_->size.x;
}

int Texture::height() const {
    return pixels_->size.y;
}

Color Texture::pixel(int x, int y) const {
    const Color* color = pixels_->find(x, y);
    return color ? *color : Color::clear;
}

void Texture::setPixel(int x, int y, Color color) {
    if (Color* target = pixels_->find(x, y))
        *target = color;
}

void Texture::fill(Color color) {
    std::fill(pixels_->colors.begin(), pixels_->colors.end(), color);
}

// Only the shown copy is premultiplied, so `pixel` gives back exactly the colour that was set.
void Texture::apply() {
    std::transform(pixels_->colors.begin(), pixels_->colors.end(), pixels_->applied.pixels.begin(),
                   Pixel::premultiplied);
    ++pixels_->revision;
}

// A texture without pixels gives an empty sprite. Each call makes an artwork of its own, so two
// sprites of one texture compare unequal. At 100 texels to a unit, 200 texels are 2 units wide.
Sprite::Sprite(const Texture& texture, Vec2 pivot, float texelsPerUnit) {
    struct TextureArtwork final : Artwork {
        std::shared_ptr<const Texture::Pixels> pixels;

        bool scalable() const override { return false; }
        int revision() const override { return pixels->revision; }
        Bitmap rasterize(float) const override { return pixels->applied; }
    };

    if (texture.pixels_->colors.empty())
        return;
    const auto artwork = std::make_shared<TextureArtwork>();
    artwork->pixels = texture.pixels_;
    artwork->size = Vec2{float(texture.width()), float(texture.height())} / texelsPerUnit;
    artwork->pivot = pivot;
    artwork_ = artwork;
}

} // namespace korvanth
