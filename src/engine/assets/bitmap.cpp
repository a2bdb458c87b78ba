/*
 * Turns SDL surfaces and SVG texts into premultiplied bitmaps, and bitmaps into PNG files. SDL is
 * reached through function pointers that `pictureLibrary` loads once and shares. `fromSvg` ends in
 * `take`, which owns the surface, converts its layout and multiplies the colours; `save` goes the
 * other way through a temporary surface without alpha.
 */
#include "engine/assets/bitmap.h"

#include "engine/system/shared_library.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

namespace korvanth {
namespace {

/// The functions by which pictures are read, converted and written. Their libraries are loaded with the first
/// picture, from any thread, so that a program which never draws does not carry them.
struct PictureLibrary {
    // Both libraries must stay declared above the pointers, since members are initialised in that
    // order and the pointers are looked up in them.
    SharedLibrary base{"libSDL2-2.0.so.0"};
    SharedLibrary formats{"libSDL2_image-2.0.so.0"};

    decltype(&SDL_GetError) getError = base.function<decltype(::SDL_GetError)>("SDL_GetError");
    decltype(&SDL_FreeSurface) freeSurface = base.function<decltype(::SDL_FreeSurface)>("SDL_FreeSurface");
    decltype(&SDL_CreateRGBSurfaceWithFormat) createSurface =
        base.function<decltype(::SDL_CreateRGBSurfaceWithFormat)>("SDL_CreateRGBSurfaceWithFormat");
    decltype(&SDL_ConvertPixels) convertPixels = base.function<decltype(::SDL_ConvertPixels)>("SDL_ConvertPixels");
    decltype(&SDL_RWFromConstMem) readMemory = base.function<decltype(::SDL_RWFromConstMem)>("SDL_RWFromConstMem");
    decltype(&SDL_RWclose) closeStream = base.function<decltype(::SDL_RWclose)>("SDL_RWclose");
    decltype(&IMG_LoadSVG_RW) loadSvg = formats.function<decltype(::IMG_LoadSVG_RW)>("IMG_LoadSVG_RW");
    decltype(&IMG_SavePNG) savePng = formats.function<decltype(::IMG_SavePNG)>("IMG_SavePNG");
};

const PictureLibrary& pictureLibrary() {
    // The language lets one thread build this while others wait. If loading throws, the next call
    // tries again.
    static const PictureLibrary loaded;
    return loaded;
}

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Adding 127 rounds to the nearest: 100 at alpha 50 is 19.6, and 5127 / 255 gives 20. Alpha 255
// leaves a channel unchanged and alpha 0 clears it.
std::uint8_t scaled(std::uint8_t channel, std::uint8_t alpha) {
    return std::uint8_t((channel * alpha + 127) / 255);
}

} // namespace

Bitmap Bitmap::take(SDL_Surface* surface, const std::string& what) {
    const PictureLibrary& library = pictureLibrary();
    // Takes ownership before anything can throw, so the surface is freed on every way out. A null
    // pointer is never passed to the deleter.
    const OwnedSurface owner(surface, library.freeSurface);
    if (!surface)
        throw std::runtime_error(fmt::format("cannot draw {}: {}", what, library.getError()));
    Bitmap bitmap({surface->w, surface->h});
    library.convertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.pitch());
    // Expects a surface with plain colours; ones already multiplied would be darkened twice.
    for (Pixel& pixel : bitmap.pixels)
        pixel = {scaled(pixel.r, pixel.a), scaled(pixel.g, pixel.a), scaled(pixel.b, pixel.a), pixel.a};
    return bitmap;
}

Bitmap Bitmap::fromSvg(const std::string& text, const std::string& what) {
    const PictureLibrary& library = pictureLibrary();
    // The stream reads straight from `text` without a copy, so the text has to stay alive until
    // the drawing is done.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(library.readMemory(text.data(), int(text.size())),
                                                                    library.closeStream);
    return take(library.loadSvg(stream.get()), what);
}

// Dropping the alpha of premultiplied pixels shows the picture as if on black: (50, 0, 0, 128) is
// written as (50, 0, 0).
void Bitmap::save(const std::string& path) const {
    const PictureLibrary& library = pictureLibrary();
    const OwnedSurface opaque(library.createSurface(0, size.x, size.y, 0, SDL_PIXELFORMAT_RGB24), library.freeSurface);
    // The chain stops at the first step that fails, so the error reported below belongs to that
    // step.
    const bool saved = opaque &&
                       library.convertPixels(size.x, size.y, SDL_PIXELFORMAT_RGBA32, pixels.data(), pitch(),
                                             SDL_PIXELFORMAT_RGB24, opaque->pixels, opaque->pitch) == 0 &&
                       library.savePng(opaque.get(), path.c_str()) == 0;
    if (!saved)
        throw std::runtime_error(fmt::format("cannot write the picture {}: {}", path, library.getError()));
}

} // namespace korvanth
