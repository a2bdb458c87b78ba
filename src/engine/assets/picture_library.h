// The functions by which pictures are read, converted and written. Their libraries are loaded the first time a picture
// is, so that a program which never draws does not carry them.
#pragma once

#include "engine/system/shared_library.h"

#include <SDL_image.h>

namespace korvanth {

struct PictureLibrary {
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

/// Loads the libraries on the first call, from any thread.
const PictureLibrary& pictureLibrary();

} // namespace korvanth
