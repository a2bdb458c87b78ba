// The one typeface of the program, which covers Chinese and English. Its measures are fractions of the font size.
#pragma once

#include "engine/assets/bitmap.h"

#include <memory>

namespace korvanth {

/// The white shape of one character.
struct GlyphShape {
    Bitmap bitmap;
    /// The bitmap's top left corner from the start of the glyph on its baseline, in pixels with y up.
    Vec2i corner;
};

class Font {
public:
    /// Bold letters are plain ones that have grown by this much on every side.
    static constexpr float boldGrowth = 0.022f;
    static constexpr float ascent = 0.97f;
    static constexpr float lineHeight = 1.22f;

    /// Throws, naming the package to install, if the font file cannot be opened.
    static Font& standard();
    explicit Font(const std::string& file);
    ~Font();

    float advance(char32_t code, bool bold);
    /// `growth` widens the shape by so many pixels on every side, for bold letters and for outlines. Unlike the rest,
    /// it may be called from any thread.
    GlyphShape shape(char32_t code, int pixelSize, float growth);

private:
    struct Face;

    std::unique_ptr<Face> face_;
};

} // namespace korvanth
