// Reads UTF-8 text and its tags into characters that each know their size, weight and colour.
#pragma once

#include "engine/render/text_layout.h"

namespace korvanth {

/// The glyphs are not yet measured or placed. Line feeds are kept, a tab is a space and other control characters are
/// dropped; a broken byte becomes the replacement character.
std::vector<TextLayout::Glyph> readRichText(std::string_view text, const TextStyle& style);

} // namespace korvanth
