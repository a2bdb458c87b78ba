/*
 * Checks the parsing, splitting, replacing and UTF-8 functions at their edges: partial numbers,
 * values out of range, empty pieces and broken characters.
 */
#include "engine/system/text.h"

#include <gmock/gmock.h>

namespace korvanth {
namespace {

using testing::ElementsAre;

TEST(Text, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(tryParseInt(" +12\r\n"), 12);
    EXPECT_EQ(tryParseInt("-2147483648"), std::numeric_limits<int>::min());
    // The last is one more than the largest 32-bit int.
    for (const char* refused : {"", " ", "+", "+-1", "1.0", "1 2", "12x", "0x10", "2147483648"})
        EXPECT_EQ(tryParseInt(refused), std::nullopt) << refused;

    EXPECT_EQ(tryParseFloat("-.5"), -0.5f);
    EXPECT_EQ(tryParseFloat("+1e2 "), 100.f);
    for (const char* refused : {"", ".", "1,5", "1.5f", "nan", "inf", "1e99"})
        EXPECT_EQ(tryParseFloat(refused), std::nullopt) << refused;
    EXPECT_THROW(parseFloat("fast"), std::invalid_argument);
}

TEST(Text, SplittingKeepsEmptyPieces) {
    EXPECT_THAT(split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(split("", ','), ElementsAre(""));
    // The inserted text contains the pattern, so searching it again would never end.
    EXPECT_EQ(replaceAll("{n}+{n}", "{n}", "{n}1"), "{n}1+{n}1");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
}

TEST(Text, CharactersAreNeverCutInHalf) {
    EXPECT_THAT(utf8Characters("aé开🙂"), ElementsAre("a", "é", "开", "🙂"));
    EXPECT_EQ(utf8Prefix("开始游戏", 2), "开始");
    EXPECT_EQ(utf8Prefix("开始", 9), "开始");
    // \xE5 announces two more bytes but z follows, so each stray byte counts as one character, as
    // z does: four in all.
    EXPECT_EQ(utf8Length("\xE5z\x80\xF0"), 4);
    EXPECT_TRUE(containsIgnoreCase("蝙蝠 ENEMY(Clone)", "enemy"));
}

} // namespace
} // namespace korvanth
