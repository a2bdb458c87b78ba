#include "engine/assets/bitmap.h"

#include "engine/assets/picture_library.h"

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

const PictureLibrary& pictureLibrary() {
    static const PictureLibrary loaded;
    return loaded;
}

Bitmap Bitmap::take(SDL_Surface* surface, const std::string& what) {
    const PictureLibrary& library = pictureLibrary();
    const OwnedSurface owner(surface, library.freeSurface);
    if (!surface)
        throw std::runtime_error(fmt::format("cannot draw {}: {}", what, library.getError()));
    Bitmap bitmap({surface->w, surface->h});
    library.convertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.pitch());
    for (Pixel& pixel : bitmap.pixels)
        pixel = {scaled(pixel.r, pixel.a), scaled(pixel.g, pixel.a), scaled(pixel.b, pixel.a), pixel.a};
    return bitmap;
}

void Bitmap::save(const std::string& path) const {
    const PictureLibrary& library = pictureLibrary();
    const OwnedSurface opaque(library.createSurface(0, size.x, size.y, 0, SDL_PIXELFORMAT_RGB24), library.freeSurface);
    const bool saved = opaque &&
                       library.convertPixels(size.x, size.y, SDL_PIXELFORMAT_RGBA32, pixels.data(), pitch(),
                                             SDL_PIXELFORMAT_RGB24, opaque->pixels, opaque->pitch) == 0 &&
                       library.savePng(opaque.get(), path.c_str()) == 0;
    if (!saved)
        throw std::runtime_error(fmt::format("cannot write the picture {}: {}", path, library.getError()));
}

} // namespace korvanth
