/*
 * Turns marked-up UTF-8 into glyphs in a single pass. At each position `readRichText` first offers
 * the text to `Markup::takeTag`; if no known tag stands there, one character is decoded and
 * stamped with the values now in force. Colours, sizes and weights sit on separate stacks, so tags
 * of different kinds may overlap without nesting.
 */
#include "engine/render/rich_text.h"

#include <bit>
#include <charconv>

namespace korvanth {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

constexpr std::pair<std::string_view, Color> namedColors[] = {
    {"white", Color::white},
    {"black", Color::black},
    {"grey", Color::grey},
    {"red", Color::red},
    {"green", Color::green},
    {"blue", Color::blue},
    {"yellow", Color::yellow},
    {"cyan", Color::cyan},
    {"magenta", Color::magenta},
    {"orange", {1, 0.65f, 0}},
    {"purple", {0.63f, 0.13f, 0.94f}},
};

// Needs a text that is not empty, and removes at least one byte, which keeps the caller's loop
// moving. The leading ones of the first byte give the length: C3 A9 has two, so 3 is kept from the
// lead, shifted by six bits and joined with 0x29 to make 0xE9.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return replacementCharacter;
    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return replacementCharacter;
        code = code << 6 | char32_t(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<Color> readColor(std::string_view text) {
    for (const auto& [name, color] : namedColors)
        if (name == text)
            return color;
    return Color::fromHex(text);
}

std::optional<float> readSize(std::string_view text, float fontSize) {
    float size = 0;
    // A failed parse leaves `size` at 0, which the next test rejects. Parsing stops at a percent
    // sign: "150%" with a font size of 24 gives 36, even inside another size tag.
    std::from_chars(text.data(), text.data() + text.size(), size);
    if (!std::isfinite(size) || size <= 0)
        return std::nullopt;
    return text.ends_with('%') ? fontSize * size / 100 : size;
}

/// The values of the tags of one kind that are open, the innermost last.
template <class T>
class OpenTags {
public:
    // Refuses a value that could not be read, so that its tag stays visible as plain text.
    bool open(std::optional<T> value) {
        if (value)
            values_.push_back(*value);
        return value.has_value();
    }
    // Succeeds even with nothing open, so a stray closing tag vanishes from the text.
    bool close() {
        if (!values_.empty())
            values_.pop_back();
        return true;
    }
    std::optional<T> innermost() const { return values_.empty() ? std::nullopt : std::optional<T>(values_.back()); }

private:
    std::vector<T> values_;
};

struct Markup {
    const TextStyle& style;
    OpenTags<Color> colors;
    OpenTags<float> sizes;
    OpenTags<bool> weights;

    /// Takes a known tag off the front of the text.
    bool takeTag(std::string_view& text) {
        const auto end = style.richText && text.front() == '<' ? text.find('>') : text.npos;
        if (end == text.npos || !apply(text.substr(1, end - 1)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool apply(std::string_view tag) {
        // Without an equals sign, `npos + 1` wraps to 0 and the value is the whole tag; the tags
        // matched without one ignore it.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        return (tag.starts_with("color=") && colors.open(readColor(value))) || (tag == "/color" && colors.close()) ||
               (tag.starts_with("size=") && sizes.open(readSize(value, style.fontSize))) ||
               (tag == "/size" && sizes.close()) || (tag == "b" && weights.open(true)) ||
               (tag == "/b" && weights.close());
    }

    TextLayout::Glyph glyph(char32_t code) const {
        return {code, sizes.innermost().value_or(style.fontSize), weights.innermost().value_or(style.bold),
                colors.innermost()};
    }
};

} // namespace

std::vector<TextLayout::Glyph> readRichText(std::string_view text, const TextStyle& style) {
    std::vector<TextLayout::Glyph> glyphs;
    Markup markup{style};
    while (!text.empty()) {
        if (markup.takeTag(text))
            continue;
        const char32_t code = takeCharacter(text);
        if (code == U'\t')
            glyphs.push_back(markup.glyph(U' '));
        else if (code >= U' ' || code == U'\n')
            glyphs.push_back(markup.glyph(code));
    }
    return glyphs;
}

} // namespace korvanth
