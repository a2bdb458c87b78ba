#include "engine/assets/font.h"

#include "engine/system/shared_library.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace korvanth {
namespace {

constexpr const char* standardFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
/// The library measures in whole pixels; at this size their rounding does not show.
constexpr int measuringSize = 256;

struct FontLibrary {
    SharedLibrary library{"libSDL2_ttf-2.0.so.0"};
    decltype(&TTF_Init) init = library.function<decltype(::TTF_Init)>("TTF_Init");
    decltype(&TTF_Quit) quit = library.function<decltype(::TTF_Quit)>("TTF_Quit");
    decltype(&TTF_OpenFont) open = library.function<decltype(::TTF_OpenFont)>("TTF_OpenFont");
    decltype(&TTF_CloseFont) close = library.function<decltype(::TTF_CloseFont)>("TTF_CloseFont");
    decltype(&TTF_SetFontHinting) setHinting = library.function<decltype(::TTF_SetFontHinting)>("TTF_SetFontHinting");
    decltype(&TTF_SetFontSize) setSize = library.function<decltype(::TTF_SetFontSize)>("TTF_SetFontSize");
    decltype(&TTF_FontAscent) ascent = library.function<decltype(::TTF_FontAscent)>("TTF_FontAscent");
    decltype(&TTF_GlyphMetrics32) glyphMetrics = library.function<decltype(::TTF_GlyphMetrics32)>("TTF_GlyphMetrics32");
    decltype(&TTF_RenderGlyph32_Blended) renderGlyph =
        library.function<decltype(::TTF_RenderGlyph32_Blended)>("TTF_RenderGlyph32_Blended");
};

/// Loaded with the first font, from any thread.
const FontLibrary& fontLibrary() {
    static const FontLibrary loaded;
    return loaded;
}

/// Stamps a round brush at every inked pixel. The result is `margin` larger on every side.
Bitmap grown(const Bitmap& shape, float radius, int margin) {
    Bitmap result({shape.size.x + 2 * margin, shape.size.y + 2 * margin});
    const auto stamp = [&](int left, int top, float coverage) {
        for (int y = 0; y <= 2 * margin; ++y)
            for (int x = 0; x <= 2 * margin; ++x) {
                const float gap = Vec2{float(x - margin), float(y - margin)}.length();
                const auto ink = std::uint8_t(255 * clamp01(std::min(radius + coverage - gap, 2 * coverage)));
                if (Pixel& pixel = result.at(left + x, top + y); ink > pixel.a)
                    pixel = {ink, ink, ink, ink};
            }
    };
    for (int y = 0; y < shape.size.y; ++y)
        for (int x = 0; x < shape.size.x; ++x)
            if (shape.at(x, y).a > 0)
                stamp(x, y, shape.at(x, y).color().a);
    return result;
}

} // namespace

struct Font::Face {
    using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    /// The library counts its users, and has to outlive the handles below.
    struct Library {
        Library() { fontLibrary().init(); }
        ~Library() { fontLibrary().quit(); }
    } library;
    Handle measuring{nullptr, fontLibrary().close};
    /// Drawing changes the handle's size, so one thread at a time has it.
    Handle drawing{nullptr, fontLibrary().close};
    std::mutex drawingLock;
    std::unordered_map<char32_t, float> advances;
};

Font& Font::standard() {
    static Font font(standardFile);
    return font;
}

Font::Font(const std::string& file) : face_(std::make_unique<Face>()) {
    for (Face::Handle* handle : {&face_->measuring, &face_->drawing}) {
        handle->reset(fontLibrary().open(file.c_str(), measuringSize));
        if (!*handle)
            throw std::runtime_error(
                fmt::format("cannot open the font {}; install the package fonts-wqy-microhei", file));
        fontLibrary().setHinting(handle->get(), TTF_HINTING_LIGHT);
    }
}

Font::~Font() = default;

float Font::advance(char32_t code, bool bold) {
    const auto [entry, isNew] = face_->advances.try_emplace(code);
    if (isNew) {
        int pixels = 0;
        fontLibrary().glyphMetrics(face_->measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = float(pixels) / measuringSize;
    }
    return entry->second + (bold ? 2 * boldGrowth : 0);
}

GlyphShape Font::shape(char32_t code, int pixelSize, float growth) {
    std::unique_lock lock(face_->drawingLock);
    TTF_Font* font = face_->drawing.get();
    const FontLibrary& library = fontLibrary();
    library.setSize(font, pixelSize);
    int left = 0, right = 0, top = 0;
    if (library.glyphMetrics(font, code, &left, &right, nullptr, &top, nullptr) != 0 || right <= left)
        return {};

    // The library draws a whole line box, which it widens where the glyph sticks out of it.
    GlyphShape shape{Bitmap::take(library.renderGlyph(font, code, {255, 255, 255, 255}), "a letter"),
                     {std::min(left, 0), std::max(top, library.ascent(font))}};
    lock.unlock();
    // A clear margin keeps the edges smooth when the glyph is turned or scaled.
    const int margin = int(std::ceil(growth)) + 1;
    return {grown(shape.bitmap, growth, margin), {shape.corner.x - margin, shape.corner.y + margin}};
}

} // namespace korvanth
