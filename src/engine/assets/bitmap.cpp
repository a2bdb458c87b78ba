#include "engine/assets/bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

namespace korvanth {
namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint8_t scaled(std::uint8_t channel, std::uint8_t alpha) {
    return std::uint8_t((channel * alpha + 127) / 255);
}

} // namespace

Bitmap Bitmap::take(SDL_Surface* surface, const std::string& what) {
    const OwnedSurface owner(surface, SDL_FreeSurface);
    if (!surface)
        throw std::runtime_error(fmt::format("cannot draw {}: {}", what, SDL_GetError()));
    Bitmap bitmap({surface->w, surface->h});
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.pitch());
    for (Pixel& pixel : bitmap.pixels)
        pixel = {scaled(pixel.r, pixel.a), scaled(pixel.g, pixel.a), scaled(pixel.b, pixel.a), pixel.a};
    return bitmap;
}

void Bitmap::save(const std::string& path) const {
    const OwnedSurface opaque(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, SDL_PIXELFORMAT_RGB24),
                              SDL_FreeSurface);
    const bool saved = opaque &&
                       SDL_ConvertPixels(size.x, size.y, SDL_PIXELFORMAT_RGBA32, pixels.data(), pitch(),
                                         SDL_PIXELFORMAT_RGB24, opaque->pixels, opaque->pitch) == 0 &&
                       IMG_SavePNG(opaque.get(), path.c_str()) == 0;
    if (!saved)
        throw std::runtime_error(fmt::format("cannot write the picture {}: {}", path, SDL_GetError()));
}

} // namespace korvanth
