/*
 * Lays out short texts and compares the glyphs that result: their order, place, size and colour.
 * At font size 10 a Chinese character is 10 wide, which the expected breaks and positions build
 * on.
 */
#include "engine/render/text_layout.h"

#include "engine/assets/font.h"

#include <gmock/gmock.h>

namespace korvanth {
namespace {

/// The text as it was laid out, with "|" between its lines.
std::u32string linesOf(const TextLayout& layout) {
    std::u32string text;
    const auto& glyphs = layout.glyphs();
    // Lines are told apart by height alone: y points up, so a glyph lower than the one before it
    // begins a new line.
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (i > 0 && glyphs[i].position.y < glyphs[i - 1].position.y)
            text += U'|';
        text += glyphs[i].code;
    }
    return text;
}

TEST(TextLayout, BreaksWhereAReaderExpects) {
    const std::pair<std::string, std::u32string> cases[] = {
        {"一二三四五六", U"一二三四|五六"},
        {"一二三四。五", U"一二三|四。五"},
        {"一二三（四）", U"一二三|（四）"},
        {"one two three", U"one two |three"},
        {"一二三sword", U"一二三|sword"},
        {"WWWWWW", U"WWWW|WW"},
        {"a\r\nb", U"a|b"},
        {"<color=#ff0000>一二</color><b>三四</b>", U"一二三四"},
        {"1<2 <i>", U"1<2 <i>"},
        {"a\xE4\xB8", U"a\uFFFD"},
    };
    // A width of 41 holds four characters of 10. The full stop may not begin a line and takes the
    // fourth character down with it, and an opening bracket may not end one.
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(linesOf(TextLayout(text, {.fontSize = 10, .wrapWidth = 41})), lines) << text;
    EXPECT_EQ(linesOf(TextLayout("一二", {.fontSize = 10, .wrapWidth = 1})), U"一|二");
}

TEST(TextLayout, TagsNest) {
    const TextLayout layout("<color=red>a<size=200%><color=#0000ff80><b>b</b></color></size>c</color>d",
                            {.fontSize = 10});
    const auto& glyphs = layout.glyphs();
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[1].color, Color::fromHex("#0000ff80"));
    EXPECT_TRUE(glyphs[1].bold && glyphs[1].size == 20);
    EXPECT_EQ(glyphs[2].color, Color::red);
    EXPECT_TRUE(!glyphs[2].bold && glyphs[2].size == 10);
    // Outside all tags a glyph carries no colour of its own.
    EXPECT_EQ(glyphs[3].color, std::nullopt);
}

TEST(TextLayout, AlignsEachLineAndTheBlock) {
    const TextLayout layout("一二三\n一", {.fontSize = 10,
                                           .lineSpacing = 2,
                                           .horizontal = HorizontalAlignment::Center,
                                           .vertical = VerticalAlignment::Bottom});
    // The spacing stretches the step between lines but not the line itself: 10 + 2 * 10 = 30.
    EXPECT_FLOAT_EQ(layout.size().y, 30 * Font::lineHeight);
    EXPECT_FLOAT_EQ(layout.glyphs().back().position.x, 10);
    const Vec2 corner = layout.cornerIn({{0, 0}, {100, 100}});
    EXPECT_FLOAT_EQ(corner.x, 35);
    EXPECT_NEAR(corner.y, layout.size().y, 1e-4);
}

TEST(Font, AMissingFileNamesThePackage) {
    EXPECT_THAT([] { Font("missing.ttc"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("fonts-wqy-microhei")));
}

} // namespace
} // namespace korvanth
