#include "engine/render/text_layout.h"

#include "engine/assets/font.h"
#include "engine/render/rich_text.h"

#include <algorithm>
#include <span>

namespace korvanth {
namespace {

using Glyph = TextLayout::Glyph;

constexpr char32_t firstIdeograph = 0x2E80;
constexpr std::u32string_view neverStartsLine = U"，。、；：！？）】》」』”’…％,.;:!?)]%";
constexpr std::u32string_view neverEndsLine = U"（【《「『“‘([";
/// Keeps a text on one line in a box that was sized to fit it, whatever the rounding.
constexpr float widthTolerance = 1.0001f;

bool isSpace(char32_t code) {
    return code == U' ' || code == U'\u3000';
}

/// English breaks between words; Chinese between any two characters, except that marks stay with their text.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (neverStartsLine.find(after) != neverStartsLine.npos || neverEndsLine.find(before) != neverEndsLine.npos)
        return false;
    return isSpace(before) || before == U'-' || before >= firstIdeograph || after >= firstIdeograph;
}

/// How many glyphs go on the first line, its line feed included. Spaces may hang over the edge.
std::size_t lineLength(std::span<const Glyph> glyphs, float wrapWidth) {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].code == U'\n')
            return i + 1;
        width += glyphs[i].advance;
        if (i == 0 || isSpace(glyphs[i].code))
            continue;
        if (mayBreakBetween(glyphs[i - 1].code, glyphs[i].code))
            lastBreak = i;
        if (wrapWidth > 0 && width > wrapWidth * widthTolerance)
            return lastBreak > 0 ? lastBreak : i;
    }
    return glyphs.size();
}

struct Line {
    std::span<Glyph> glyphs;
    /// Without the spaces at its end.
    float width = 0;
    float fontSize = 0;
};

/// Sets the glyphs side by side from x = 0.
Line setLine(std::span<Glyph> glyphs) {
    Line line{glyphs};
    float x = 0;
    for (Glyph& glyph : glyphs) {
        glyph.position.x = x;
        x += glyph.advance;
        if (!isSpace(glyph.code) && glyph.code != U'\n')
            line.width = x;
        line.fontSize = std::max(line.fontSize, glyph.size);
    }
    return line;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style)
    : glyphs_(readRichText(text, style)), alignment_{float(style.horizontal) / 2, float(style.vertical) / 2} {
    Font& font = Font::standard();
    for (Glyph& glyph : glyphs_)
        glyph.advance = glyph.code == U'\n' ? 0 : font.advance(glyph.code, glyph.bold) * glyph.size;

    std::vector<Line> lines;
    for (std::span<Glyph> rest = glyphs_; !rest.empty(); rest = rest.subspan(lines.back().glyphs.size())) {
        lines.push_back(setLine(rest.first(lineLength(rest, style.wrapWidth))));
        size_.x = std::max(size_.x, lines.back().width);
    }
    lineCount_ = int(lines.size());

    float top = 0;
    for (const Line& line : lines) {
        const Vec2 start{(size_.x - line.width) * alignment_.x, -top - Font::ascent * line.fontSize};
        for (Glyph& glyph : line.glyphs)
            glyph.position += start;
        size_.y = top + Font::lineHeight * line.fontSize;
        top += Font::lineHeight * line.fontSize * style.lineSpacing;
    }
    std::erase_if(glyphs_, [](const Glyph& glyph) { return glyph.code == U'\n'; });
}

Vec2 TextLayout::cornerIn(const Bounds& box) const {
    const Vec2 margin = (box.size() - size_) * alignment_;
    return {box.min.x + margin.x, box.max.y - margin.y};
}

} // namespace korvanth
