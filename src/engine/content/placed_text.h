// A text setting that remembers where a designer wrote it, so that a reader of the script in it can name the file and
// line of a fault.
#pragma once

#include "engine/content/value_type.h"

#include <concepts>

namespace korvanth {

struct PlacedText {
    std::string text;

    PlacedText() = default;
    /// A text that code or a test makes has no place; its faults are named by their line within it.
    template <std::convertible_to<std::string> Text>
    PlacedText(Text&& written) : text(std::forward<Text>(written)) {} // NOLINT(google-explicit-constructor)

    operator const std::string&() const { return text; } // NOLINT(google-explicit-constructor)
    bool operator==(const PlacedText& other) const { return text == other.text; }

    /// "content/common/waves/level_1.txt:12" for line `index` (from 0) of the text; "line 13" without a place.
    std::string placeOfLine(std::size_t index) const;

private:
    friend struct Codec<PlacedText>;

    /// An empty scalar that points where the text was written.
    Node origin_;
};

template <>
struct Codec<PlacedText> : PlainCopy<PlacedText> {
    static void read(PlacedText& value, const Node& node, const Reading&) {
        value.text = node.text();
        value.origin_ = node.withText({});
    }
    static std::string show(const PlacedText& value) { return value.text; }
};

} // namespace korvanth
