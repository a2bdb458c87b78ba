// Breaks Chinese and English text into lines and places its glyphs. Lengths are in the units of the font size, so one
// layout serves every scale. Rich text knows `<color=#rrggbb>`, `<color=#rrggbbaa>`, `<color=red>`, `<b>`,
// `<size=30>` and `<size=150%>`; anything else in angle brackets is plain text.
#pragma once

#include "engine/math/color.h"
#include "engine/math/geometry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace korvanth {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

/// All that decides where glyphs go. Colours are given when painting, so a fading text keeps its layout.
struct TextStyle {
    float fontSize = 24;
    bool bold = false;
    /// A multiple of the font's own line height.
    float lineSpacing = 1;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    /// Lines break at this width; at 0 they break only at a line feed.
    float wrapWidth = 0;
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

class TextLayout {
public:
    struct Glyph {
        char32_t code = 0;
        float size = 0;
        bool bold = false;
        /// Set inside a colour tag.
        std::optional<Color> color;
        /// The start of the glyph on its baseline, from the block's top left corner; y is up, so negative.
        Vec2 position;
        float advance = 0;
    };

    TextLayout() = default;
    /// The text is UTF-8. Throws if the font is not installed.
    TextLayout(std::string_view text, const TextStyle& style);

    /// The width of the longest line and the height of all lines.
    Vec2 size() const { return size_; }
    int lineCount() const { return lineCount_; }
    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    /// The block's top left corner when it is aligned in a box, which it may overflow.
    Vec2 cornerIn(const Bounds& box) const;

private:
    std::vector<Glyph> glyphs_;
    Vec2 size_;
    int lineCount_ = 0;
    /// How much of the spare room goes to the left of the block and above it.
    Vec2 alignment_;
};

} // namespace korvanth
